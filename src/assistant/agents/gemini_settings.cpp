#include "assistant/agents/gemini_settings.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/json.h"
#include "platform/files.h"

namespace vorlane::assistant {
namespace {

const Path gemini_system_folder = "/etc/gemini-cli";

/// Denied tools are not even offered to the model. Handed over twice: as an administrator's policy, which outranks
/// every other but is ignored once the system policy folder holds one, and as the user's policies, in place of the
/// listener's, which outrank every rule that settings make.
constexpr std::string_view deny_everything = R"([[rule]]
toolName = "*"
decision = "deny"
priority = 999
)";

/// Registers no built-in tool, no tool that a command discovers and no skill, whatever a policy allows. Only system
/// settings outrank a workspace's.
const Json workspace_settings = {
    {"tools", {{"core", Json::array()}, {"discoveryCommand", ""}, {"callCommand", ""}}},
    {"skills", {{"enabled", false}}},
};
constexpr std::array<std::string_view, 4> settings_held = {"/tools/core", "/tools/discoveryCommand",
                                                           "/tools/callCommand", "/skills/enabled"};

Path system_settings_path(const platform::Environment& environment) {
  return environment.get("GEMINI_CLI_SYSTEM_SETTINGS_PATH").value_or((gemini_system_folder / "settings.json").string());
}

bool has_system_policy() {
  return std::ranges::any_of(platform::list_folder(gemini_system_folder / "policies"),
                             [](const Path& entry) { return entry.extension() == ".toml"; });
}

/// Our own policy holds unless there is a system policy; then a tool that the system settings register again could
/// be allowed by it.
void refuse_if_outranked(const Path& settings_path) {
  if (!has_system_policy()) return;
  const Json system = Json::parse(platform::read_file(settings_path).value_or("{}"), nullptr, false, true);
  for (const std::string_view pointer : settings_held) {
    const Json::json_pointer path{std::string(pointer)};
    if (system.is_object() && system.contains(path) && system.at(path) != workspace_settings.at(path)) {
      std::string name(pointer.substr(1));
      std::ranges::replace(name, '/', '.');
      throw Error("Gemini CLI 的系统设置 {} 用 {} 重新打开了工具，系统策略又可能放行它们，为了安全没有启动",
                  settings_path.string(), name);
    }
  }
}

}  // namespace

void keep_gemini_to_text(platform::Command& command) {
  const Path settings_path = system_settings_path(command.environment);
  refuse_if_outranked(settings_path);
  const Path& folder = command.working_folder.value();
  const Path policy = folder / "gemini-policy.toml";
  {
    const platform::FolderLock lock(folder);
    platform::replace_file(policy, deny_everything);
    platform::create_folders(folder / ".gemini");
    platform::replace_file(folder / ".gemini/settings.json", json_text(workspace_settings));
  }
  command.arguments.insert(command.arguments.end(), {
                                                        "--approval-mode",
                                                        "default",
                                                        "--admin-policy",
                                                        policy.string(),
                                                        "--policy",
                                                        policy.string(),
                                                        // Outranks every list in settings; an empty name is refused.
                                                        "--allowed-mcp-server-names",
                                                        "none",
                                                        "--extensions",
                                                        "none",
                                                    });
  // Workspace settings are read only from a trusted folder, and this one is ours. Each variable is set, so that no
  // `.env` file of the listener's sets it otherwise.
  command.environment = command.environment.with("GEMINI_CLI_TRUST_WORKSPACE", "true")
                            .with("GEMINI_RESTRICTED_MODE", "false")
                            .with("GEMINI_CLI_SYSTEM_SETTINGS_PATH", settings_path.string());
}

}  // namespace vorlane::assistant
