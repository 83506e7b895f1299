#include "assistant/agents/agent_models.h"

#include <algorithm>

#include "assistant/agents/acp.h"
#include "assistant/agents/codex.h"
#include "assistant/agents/rpc.h"

namespace vorlane::assistant {
namespace {

using Models = std::vector<AgentModel>;

void add_model(Models& models, const Json& entry, const char* id_member, const char* name_member = "name") {
  if (const auto id = text_at(entry, id_member)) models.push_back({*id, text_at(entry, name_member).value_or(*id)});
}

Models read_codex_models(const Json& result) {
  Models models;
  for (const Json& entry : elements_at(result, json_at(result, "data").is_array() ? "data" : "models")) {
    if (boolean_at(entry, "hidden") == true) continue;
    add_model(models, entry, text_at(entry, "model") ? "model" : "id",
              text_at(entry, "displayName") ? "displayName" : "name");
  }
  return models;
}

Models read_model_setting(const Json& session) {
  const auto& settings = elements_at(session, "configOptions");
  const auto setting = std::ranges::find_if(settings, [](const Json& each) {
    return text_at(each, "id") == "model" || text_at(each, "category") == "model";
  });
  if (setting == settings.end()) return {};

  Models models;
  for (const Json& option : elements_at(*setting, "options")) {
    if (const Json& group = json_at(option, "options"); group.is_array()) {
      for (const Json& member : group) add_model(models, member, "value");
    } else {
      add_model(models, option, "value");
    }
  }
  return models;
}

Models read_acp_models(const Json& session) {
  Models models;
  for (const Json& entry : elements_at(session, "models", "availableModels")) add_model(models, entry, "modelId");
  return models.empty() ? read_model_setting(session) : models;
}

}  // namespace

void to_json(OrderedJson& json, const AgentModel& model) {
  json = {{"id", model.id}, {"name", model.name}};
}

std::vector<AgentModel> agent_models(const AgentTools& tools, const std::string& kind) {
  const InstalledAgent agent = tools.require_agent(kind);
  const CancelFlag& stopping = tools.app.tasks.stopping();
  if (agent.kind == AgentKind::claude) return {};
  if (agent.kind == AgentKind::codex) {
    const RunningAgent process = codex_initialize(tools, agent, stopping);
    return read_codex_models(rpc_request(*process, "model/list", Json::object(), tools.limits.codex_models, stopping));
  }
  const RunningAgent process = acp_initialize(tools, agent, stopping);
  return read_acp_models(acp_open_session(tools, *process, stopping));
}

}  // namespace vorlane::assistant
