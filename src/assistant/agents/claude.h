#pragma once

#include "assistant/agents/process.h"
#include "assistant/agents/tools.h"
#include "assistant/agents/turn.h"

// Claude Code's plain JSON lines. A process is one conversation, bound to the briefing that it was started with.
namespace vorlane::assistant {

RunningAgent start_claude(const AgentTools& tools, const InstalledAgent& agent, const Briefing& briefing);
void claude_turn(const AgentTools& tools, AgentProcess& process, Turn& turn);
/// Whether it completes the turn.
bool take_claude_message(const Json& message, Turn& turn);

}  // namespace vorlane::assistant
