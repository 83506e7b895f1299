#pragma once

#include <string>

#include "assistant/agents/process.h"

// JSON-RPC 2.0, which Codex and the ACP tools speak.
namespace vorlane::assistant {

/// Answers the reply's result, or throws its error.
Json rpc_request(AgentProcess& process, const std::string& method, Json params, Duration time_limit,
                 const CancelFlag& cancel);
/// Answers the request's id at once. The reply comes through the queue, after what the tool said before it.
uint64_t rpc_begin_request(AgentProcess& process, const std::string& method, Json params, const Patience& patience);

// Nothing answers these, and they never fail: a tool that no longer listens shows at the next wait for it.
void rpc_notify(AgentProcess& process, const std::string& method, Json params);
void rpc_reply(AgentProcess& process, const Json& request, Json result);
void rpc_reply_error(AgentProcess& process, const Json& request, const std::string& text);

/// Whether the tool asks for something, and waits for a reply.
bool is_rpc_request(const Json& message);

}  // namespace vorlane::assistant
