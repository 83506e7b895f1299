#pragma once

#include "assistant/agents/process.h"
#include "assistant/agents/tools.h"

// How OpenCode is kept to answering in text.
namespace vorlane::assistant {

/// The settings for a run that denies every tool, over all that the listener's and the administrator's files say.
platform::Environment opencode_text_only(const platform::Environment& environment);

/// Has the session run as the agent that those settings define, whatever agent the other files make the default.
void opencode_choose_agent(const AgentTools& tools, AgentProcess& process, const std::string& session,
                           const CancelFlag& cancel);

}  // namespace vorlane::assistant
