#include "assistant/agents/text_only.h"

#include "assistant/agents/gemini_settings.h"
#include "assistant/agents/qwen_settings.h"
#include "base/json.h"

namespace vorlane::assistant {
namespace {

/// The last rule that matches a tool wins, and a listener's rule for one tool would follow the catch-all, so each tool
/// is denied by name as well.
constexpr std::string_view opencode_permissions =
    R"({"*":"deny","bash":"deny","edit":"deny","webfetch":"deny","websearch":"deny","task":"deny","skill":"deny",)"
    R"("todowrite":"deny","external_directory":"deny","read":"deny","glob":"deny","grep":"deny","list":"deny",)"
    R"("lsp":"deny","question":"deny","doom_loop":"deny"})";

/// An agent's own rules follow every other rule, so a listener's agent that allows a tool would outweigh the denials
/// above. The turn runs as an agent of ours instead, whose rules come last. What else the listener handed over inline
/// stays.
std::string opencode_configuration(const platform::Environment& environment) {
  Json configuration = try_parse_json(environment.get("OPENCODE_CONFIG_CONTENT").value_or("")).value_or(Json());
  if (!configuration.is_object()) configuration = Json::object();
  if (!configuration["agent"].is_object()) configuration["agent"] = Json::object();
  configuration["agent"]["vorlane"] = {
      {"mode", "primary"}, {"description", "Answers in text only"}, {"permission", parse_json(opencode_permissions)}};
  configuration["default_agent"] = "vorlane";
  return json_text(configuration);
}

std::vector<std::string> arguments_of(AgentKind kind) {
  std::vector<std::string> arguments = describe(kind).conversation_arguments;
  switch (kind) {
    case AgentKind::codex:
      // Unlike a switch of its own, a setting that a version does not know is only logged.
      arguments.insert(arguments.end(), {"-c", "features.shell_tool=false", "-c", "features.unified_exec=false", "-c",
                                         "web_search=disabled"});
      break;
    default:
      break;
  }
  return arguments;
}

}  // namespace

platform::Command text_only_command(const AgentTools& tools, const InstalledAgent& agent) {
  platform::Command command = tools.agent_command(agent, arguments_of(agent.kind));
  if (agent.kind == AgentKind::opencode) {
    command.environment = command.environment.with("OPENCODE_PERMISSION", std::string(opencode_permissions))
                              .with("OPENCODE_CONFIG_CONTENT", opencode_configuration(command.environment));
  }
  if (agent.kind == AgentKind::gemini) keep_gemini_to_text(command);
  if (agent.kind == AgentKind::qwen) keep_qwen_to_text(command);
  return command;
}

}  // namespace vorlane::assistant
