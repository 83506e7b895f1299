#pragma once

#include "assistant/agents/tools.h"

namespace vorlane::assistant {

/// Starts a kind for a conversation in which it acts on nothing that the model asks for: it runs no command, writes
/// no file and fetches nothing. The settings that say so hold for this run only, over whatever the listener's own
/// configuration allows, which still gives the login, the provider and the model.
platform::Command text_only_command(const AgentTools& tools, const InstalledAgent& agent);

}  // namespace vorlane::assistant
