#include "assistant/agents/opencode_agent.h"

#include "assistant/agents/rpc.h"
#include "base/attempt.h"
#include "base/json.h"
#include "base/random.h"

namespace vorlane::assistant {
namespace {

/// The last rule that matches a tool wins, and a listener's rule for one tool would follow the catch-all, so each tool
/// is denied by name as well.
constexpr std::string_view opencode_permissions =
    R"({"*":"deny","bash":"deny","edit":"deny","webfetch":"deny","websearch":"deny","task":"deny","skill":"deny",)"
    R"("todowrite":"deny","external_directory":"deny","read":"deny","glob":"deny","grep":"deny","list":"deny",)"
    R"("lsp":"deny","question":"deny","doom_loop":"deny"})";

/// OpenCode merges agents of one name from every file, each keeping the place of its rules, so an agent of the
/// listener's by the name of ours would set its own rules among ours. A name new to each run is in no file.
const std::string& agent_name() {
  static const std::string name = "vorlane-" + random_token();
  return name;
}

/// An agent's own rules follow every other rule, so a listener's agent that allows a tool would outweigh the denials
/// above. The turn runs as an agent of ours instead, whose rules come last. What else the listener handed over inline
/// stays.
std::string opencode_configuration(const platform::Environment& environment) {
  Json configuration = try_parse_json(environment.get("OPENCODE_CONFIG_CONTENT").value_or("")).value_or(Json());
  if (!configuration.is_object()) configuration = Json::object();
  if (!configuration["agent"].is_object()) configuration["agent"] = Json::object();
  configuration["agent"][agent_name()] = {
      {"mode", "primary"}, {"description", "Answers in text only"}, {"permission", parse_json(opencode_permissions)}};
  configuration["default_agent"] = agent_name();
  return json_text(configuration);
}

}  // namespace

platform::Environment opencode_text_only(const platform::Environment& environment) {
  // Without the switch, OpenCode reads settings, agents and plugins from every folder above its work folder, which
  // under the shared temporary folder any user can write to.
  return environment.with("OPENCODE_PERMISSION", std::string(opencode_permissions))
      .with("OPENCODE_CONFIG_CONTENT", opencode_configuration(environment))
      .with("OPENCODE_DISABLE_PROJECT_CONFIG", "1");
}

void opencode_choose_agent(const AgentTools& tools, AgentProcess& process, const std::string& session,
                           const CancelFlag& cancel) {
  // An administrator's settings, read after ours, can name another default agent.
  const Json params = {{"sessionId", session}, {"modeId", agent_name()}};
  if (!attempt([&] { rpc_request(process, "session/set_mode", params, tools.limits.model_choice, cancel); })) {
    throw Error("为了安全，Vorlane 没有向 OpenCode 提问：它不肯换用 Vorlane 那个不能使用工具的代理");
  }
}

}  // namespace vorlane::assistant
