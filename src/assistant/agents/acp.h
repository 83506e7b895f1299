#pragma once

#include "assistant/agents/process.h"
#include "assistant/agents/tools.h"
#include "assistant/agents/turn.h"

// The Agent Client Protocol. Each turn gets a session of its own.
namespace vorlane::assistant {

RunningAgent acp_initialize(const AgentTools& tools, const InstalledAgent& agent, const CancelFlag& cancel);

/// Answers all that the tool says about the new session, which includes its models.
Json acp_open_session(const AgentTools& tools, AgentProcess& process, const CancelFlag& cancel);
/// Answers the new session's id.
std::string acp_new_session(const AgentTools& tools, AgentProcess& process, const CancelFlag& cancel);

void acp_turn(const AgentTools& tools, AgentKind kind, AgentProcess& process, Turn& turn);
/// Any message but a piece of the session's answer is ignored.
void take_acp_update(const Json& message, const std::string& session, Turn& turn);

}  // namespace vorlane::assistant
