#include "assistant/agents/codex.h"

#include "assistant/agents/codex_limits.h"
#include "assistant/agents/rpc.h"
#include "assistant/agents/text_only.h"
#include "base/attempt.h"
#include "manifest/configuration.h"

namespace vorlane::assistant {
namespace {

/// A server of the listener's may have its tools approved in advance, which neither the sandbox nor the approval policy
/// then stops. Only a server named in the thread's settings can be turned off.
Json without_mcp_servers(const Json& settings) {
  Json servers = Json::object();
  const Json& configured = json_at(settings, "config", "mcp_servers");
  if (configured.is_object()) {
    for (const auto& [name, server] : configured.items()) servers[name] = {{"enabled", false}};
  }
  return servers;
}

/// Refuses first when an administrator's settings undo the switches of this run. A version that cannot tell its
/// settings gets the thread all the same.
Json servers_to_turn_off(const AgentTools& tools, AgentProcess& process, const Turn& turn) {
  const auto read = [&](const std::string& method, Json params) {
    return attempt([&] {
             return rpc_request(process, method, std::move(params), tools.limits.conversation_start, turn.cancel);
           })
        .value_or(Json());
  };
  const Json settings = read("config/read", {{"cwd", tools.agent_work_dir().string()}, {"includeLayers", true}});
  refuse_what_outranks_codex_switches(settings, read("configRequirements/read", Json::object()));
  return without_mcp_servers(settings);
}

std::string start_thread(const AgentTools& tools, AgentProcess& process, const Turn& turn) {
  const Json servers = servers_to_turn_off(tools, process, turn);
  Json params = {
      {"cwd", tools.agent_work_dir().string()},
      {"sandbox", "read-only"},
      {"approvalPolicy", "never"},
      {"ephemeral", true},
      {"baseInstructions", turn.briefing.system},
  };
  if (!turn.briefing.model.empty()) params["model"] = turn.briefing.model;
  if (!servers.empty()) params["config"] = {{"mcp_servers", servers}};
  const Json result =
      rpc_request(process, "thread/start", std::move(params), tools.limits.conversation_start, turn.cancel);
  if (auto id = text_at(result, "thread", "id")) return *id;
  if (auto id = text_at(result, "threadId")) return *id;
  throw Error("Codex 没有返回会话");
}

void run_turn(const AgentTools& tools, AgentProcess& process, const std::string& thread, Turn& turn) {
  const Json input = Json::array({{{"type", "text"}, {"text", turn.prompt}}});
  rpc_request(process, "turn/start", {{"threadId", thread}, {"input", input}, {"effort", "low"}},
              tools.limits.conversation_start, turn.cancel);
  const Patience patience = turn.start_clock(tools.limits);
  for (bool completed = false; !completed;) {
    const Json message = process.receive_agent_message(patience);
    if (is_rpc_request(message)) {
      rpc_reply_error(process, message, "Vorlane 不允许本机 AI 执行操作");
    } else if (text_at(message, "params", "threadId").value_or(thread) == thread) {
      completed = take_codex_notification(message, turn);
    }
  }
}

}  // namespace

bool take_codex_notification(const Json& message, Turn& turn) {
  const auto method = text_at(message, "method");
  const Json& params = json_at(message, "params");
  if (method == "item/agentMessage/delta") {
    turn.append(text_at(params, "delta").value_or(""));
  } else if (method == "item/completed" && turn.answer.empty() && text_at(params, "item", "type") == "agentMessage") {
    turn.append(text_at(params, "item", "text").value_or(""));
  } else if (method == "turn/completed" && text_at(params, "turn", "status") == "failed") {
    throw Error(text_at(params, "turn", "error", "message").value_or("Codex 没有完成回答"));
  } else if (method == "error") {
    throw Error(text_at(params, "error", "message").value_or(text_at(params, "message").value_or("Codex 出错")));
  }
  return method == "turn/completed";
}

RunningAgent codex_initialize(const AgentTools& tools, const InstalledAgent& agent, const CancelFlag& cancel) {
  auto process = spawn_agent_process(text_only_command(tools, agent));
  const Json client = {
      {"name", manifest::package_name}, {"title", manifest::product_name}, {"version", manifest::version}};
  rpc_request(*process, "initialize", {{"clientInfo", client}}, tools.limits.codex_greeting, cancel);
  rpc_notify(*process, "initialized", Json::object());
  return process;
}

void codex_turn(const AgentTools& tools, AgentProcess& process, Turn& turn) {
  const std::string thread = start_thread(tools, process, turn);
  try {
    run_turn(tools, process, thread, turn);
  } catch (const Cancelled&) {
    attempt([&] { rpc_request(process, "turn/interrupt", {{"threadId", thread}}, tools.limits.interrupt, {}); });
    throw;
  }
}

}  // namespace vorlane::assistant
