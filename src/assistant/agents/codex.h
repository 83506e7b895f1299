#pragma once

#include "assistant/agents/process.h"
#include "assistant/agents/tools.h"
#include "assistant/agents/turn.h"

// The Codex app server. Each turn gets a thread of its own.
namespace vorlane::assistant {

RunningAgent codex_initialize(const AgentTools& tools, const InstalledAgent& agent, const CancelFlag& cancel);
void codex_turn(const AgentTools& tools, AgentProcess& process, Turn& turn);
/// Whether it completes the turn.
bool take_codex_notification(const Json& message, Turn& turn);

}  // namespace vorlane::assistant
