#include "assistant/agents/acp.h"

#include "assistant/agents/opencode_agent.h"
#include "assistant/agents/rpc.h"
#include "assistant/agents/text_only.h"
#include "base/attempt.h"
#include "manifest/configuration.h"

namespace vorlane::assistant {
namespace {

/// Antigravity has no switch that takes its tools away, so its arguments name this agent.
constexpr std::string_view antigravity_agent = R"(---
name: vorlane
description: Answers in text only
mainAgent: true
subagent: false
tools: []
inheritMcp: false
inheritCustomizations: false
excludeDefaultComponents: true
---
Answer in text only. You have no tools.
)";

void define_antigravity_agent(const AgentTools& tools) {
  const Path folder = tools.agent_work_dir() / ".agents/agents/vorlane";
  platform::create_folders(folder);
  const platform::FolderLock lock(folder);
  platform::replace_file(folder / "agent.md", antigravity_agent);
}

/// Tools know one way or the other. One that knows neither answers with its current model.
void choose_model(const AgentTools& tools, AgentProcess& process, const std::string& session, const Turn& turn) {
  const auto accepts = [&](const std::string& method, Json params) {
    params["sessionId"] = session;
    return attempt([&] { rpc_request(process, method, std::move(params), tools.limits.model_choice, turn.cancel); });
  };
  if (!accepts("session/set_config_option", {{"configId", "model"}, {"value", turn.briefing.model}})) {
    accepts("session/set_model", {{"modelId", turn.briefing.model}});
  }
}

void decline(AgentProcess& process, const Json& request) {
  if (text_at(request, "method") == "session/request_permission") {
    rpc_reply(process, request, {{"outcome", {{"outcome", "cancelled"}}}});
  } else {
    rpc_reply_error(process, request, "not supported");
  }
}

void acp_handle_message(AgentProcess& process, const Json& message, const std::string& session, Turn& turn) {
  if (is_rpc_request(message)) return decline(process, message);
  take_acp_update(message, session, turn);
}

void ask(const AgentTools& tools, AgentProcess& process, const std::string& session, Turn& turn) {
  const std::string& system = turn.briefing.system;
  const std::string text = system.empty() ? turn.prompt : system + "\n\n---\n\n" + turn.prompt;
  const Json params = {{"sessionId", session}, {"prompt", Json::array({{{"type", "text"}, {"text", text}}})}};
  const Patience patience = turn.start_clock(tools.limits);
  const uint64_t prompt_id = rpc_begin_request(process, "session/prompt", params, patience);

  Json message;
  while (replied_id(message = process.receive_agent_message(patience)) != prompt_id) {
    acp_handle_message(process, message, session, turn);
  }
  if (message.contains("error")) throw Error(text_at(message, "error", "message").value_or("本机 AI 出错"));
  // Some tools reply just ahead of their last chunks.
  for (const Json& late : process.take_queued_messages()) {
    patience.throw_if_spent();
    acp_handle_message(process, late, session, turn);
  }
}

}  // namespace

void take_acp_update(const Json& message, const std::string& session, Turn& turn) {
  if (text_at(message, "method") != "session/update" || text_at(message, "params", "sessionId") != session) return;
  const Json& update = json_at(message, "params", "update");
  if (text_at(update, "sessionUpdate") == "agent_message_chunk" && text_at(update, "content", "type") == "text") {
    turn.append(text_at(update, "content", "text").value_or(""));
  }
}

RunningAgent acp_initialize(const AgentTools& tools, const InstalledAgent& agent, const CancelFlag& cancel) {
  if (agent.kind == AgentKind::antigravity) define_antigravity_agent(tools);
  auto process = spawn_agent_process(text_only_command(tools, agent));
  const Json params = {
      {"protocolVersion", 1},
      {"clientCapabilities", {{"fs", {{"readTextFile", false}, {"writeTextFile", false}}}, {"terminal", false}}},
      {"clientInfo", {{"name", manifest::package_name}, {"version", manifest::version}}},
  };
  rpc_request(*process, "initialize", params, tools.limits.acp_greeting, cancel);
  return process;
}

Json acp_open_session(const AgentTools& tools, AgentProcess& process, const CancelFlag& cancel) {
  const Json params = {{"cwd", tools.agent_work_dir().string()}, {"mcpServers", Json::array()}};
  return rpc_request(process, "session/new", params, tools.limits.conversation_start, cancel);
}

std::string acp_new_session(const AgentTools& tools, AgentProcess& process, const CancelFlag& cancel) {
  if (auto id = text_at(acp_open_session(tools, process, cancel), "sessionId")) return *id;
  throw Error("本机 AI 没有返回会话");
}

void acp_turn(const AgentTools& tools, AgentKind kind, AgentProcess& process, Turn& turn) {
  const std::string session = acp_new_session(tools, process, turn.cancel);
  if (kind == AgentKind::opencode) opencode_choose_agent(tools, process, session, turn.cancel);
  if (!turn.briefing.model.empty()) choose_model(tools, process, session, turn);
  try {
    ask(tools, process, session, turn);
  } catch (const Cancelled&) {
    rpc_notify(process, "session/cancel", {{"sessionId", session}});
    // A tool that is killed at once would never read it.
    process.wait_for_exit(tools.limits.cancel_notice);
    throw;
  }
}

}  // namespace vorlane::assistant
