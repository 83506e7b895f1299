#include "assistant/agents/codex_limits.h"

#include <fmt/format.h>

#include <array>
#include <ranges>

#include "base/error.h"

namespace vorlane::assistant {
namespace {

/// Each gives the model a tool that runs commands, reads files (`view_image` takes any picture that the read-only
/// sandbox lets it read), fetches, or reaches apps and plugins.
constexpr std::array<std::string_view, 12> turned_off_features{
    "shell_tool", "unified_exec", "view_image",   "multi_agent",      "multi_agent_v2", "apps",
    "plugins",    "browser_use",  "computer_use", "image_generation", "code_mode",      "standalone_web_search",
};

bool is_turned_off(std::string_view feature) {
  return std::ranges::find(turned_off_features, feature) != turned_off_features.end();
}

Error refusal(std::string_view source, std::string_view setting) {
  return Error("为了安全，Vorlane 没有向 Codex 提问：管理员的设置（{}）打开了 {}，它能让 AI 运行命令、读取文件或联网",
               source, setting);
}

/// The layers come highest first. Those ahead of the switches of this run outrank them, and the thread's own settings.
std::vector<Json> outranking_layers(const Json& settings) {
  std::vector<Json> names;
  const Json& layers = json_at(settings, "layers");
  if (!layers.is_array()) return names;
  for (const Json& layer : layers) {
    if (text_at(layer, "name", "type") == "sessionFlags") break;
    names.push_back(json_at(layer, "name"));
  }
  return names;
}

/// Whether a setting of that key could give a tool back, given what it came to.
bool gives_a_tool_back(std::string_view key, const Json& config) {
  const auto value_at = [&](std::string_view path) {
    const Json* value = &config;
    for (const auto part : std::views::split(path, '.'))
      value = &json_at(*value, std::string_view(part.begin(), part.end()));
    return *value;
  };
  if (key == "web_search") return value_at(key) != "disabled";
  if (key.starts_with("tools.")) return value_at(key) != false;
  if (key.starts_with("features.")) return is_turned_off(key.substr(9)) && value_at(key) != false;
  // Only a server named in the thread's settings is turned off, and an outranking layer can turn it on again.
  if (key.starts_with("mcp_servers.") && key.ends_with(".enabled")) return value_at(key) != false;
  return false;
}

}  // namespace

std::vector<std::string> codex_text_only_switches() {
  // Unlike a switch of its own, a setting that a version does not know is only logged.
  std::vector<std::string> switches{"-c", "web_search=disabled"};
  for (const auto feature : turned_off_features)
    switches.insert(switches.end(), {"-c", fmt::format("features.{}=false", feature)});
  return switches;
}

void refuse_what_outranks_codex_switches(const Json& settings, const Json& requirements) {
  const Json& pinned = json_at(requirements, "requirements", "featureRequirements");
  if (pinned.is_object()) {
    for (const auto& [feature, on] : pinned.items()) {
      if (on == true && is_turned_off(feature)) throw refusal("requirements.toml", "features." + feature);
    }
  }
  const std::vector<Json> outranking = outranking_layers(settings);
  const Json& origins = json_at(settings, "origins");
  if (!origins.is_object()) return;
  for (const auto& [key, origin] : origins.items()) {
    const Json& layer = json_at(origin, "name");
    if (std::ranges::find(outranking, layer) == outranking.end()) continue;
    if (gives_a_tool_back(key, json_at(settings, "config"))) {
      throw refusal(text_at(layer, "file").value_or(text_at(layer, "type").value_or("")), key);
    }
  }
}

}  // namespace vorlane::assistant
