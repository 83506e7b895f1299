#pragma once

#include <string>

#include "assistant/agents/warm_agents.h"
#include "assistant/chat_request.h"

namespace vorlane::assistant {

/// Has the agent tool that the provider's id names answer.
std::string agent_chat(const AgentTools& tools, WarmAgents& warm_agents, const ChatRequest& request,
                       const PieceHandler& on_piece);

}  // namespace vorlane::assistant
