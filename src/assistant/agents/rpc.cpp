#include "assistant/agents/rpc.h"

#include "base/attempt.h"

namespace vorlane::assistant {
namespace {

constexpr int method_not_found = -32601;
/// A short line waits only when the tool has stopped reading.
constexpr Duration short_line_limit = 1s;
constexpr const char* not_reading = "本机 AI 不再读取 Vorlane 发给它的消息";

Json new_request(AgentProcess& process, const std::string& method, Json params) {
  return {{"jsonrpc", "2.0"}, {"id", process.next_id()}, {"method", method}, {"params", std::move(params)}};
}

void tell(AgentProcess& process, Json message) {
  message["jsonrpc"] = "2.0";
  attempt([&] { process.agent_stdin_writer(message, Patience({}, short_line_limit, not_reading)); });
}

}  // namespace

Json rpc_request(AgentProcess& process, const std::string& method, Json params, Duration time_limit,
                 const CancelFlag& cancel) {
  const Patience patience(cancel, time_limit, fmt::format("{} 超时", method));
  Json reply = process.exchange(new_request(process, method, std::move(params)), patience);
  if (reply.contains("error")) throw Error(text_at(reply, "error", "message").value_or(json_text(reply["error"])));
  return std::move(reply["result"]);
}

uint64_t rpc_begin_request(AgentProcess& process, const std::string& method, Json params, const Patience& patience) {
  const Json request = new_request(process, method, std::move(params));
  process.agent_stdin_writer(request, patience);
  return request["id"].get<uint64_t>();
}

void rpc_notify(AgentProcess& process, const std::string& method, Json params) {
  tell(process, {{"method", method}, {"params", std::move(params)}});
}

void rpc_reply(AgentProcess& process, const Json& request, Json result) {
  tell(process, {{"id", request.at("id")}, {"result", std::move(result)}});
}

void rpc_reply_error(AgentProcess& process, const Json& request, const std::string& text) {
  tell(process, {{"id", request.at("id")}, {"error", {{"code", method_not_found}, {"message", text}}}});
}

bool is_rpc_request(const Json& message) {
  return message.contains("id") && !text_at(message, "method").value_or("").empty();
}

}  // namespace vorlane::assistant
