#pragma once

#include <string>
#include <string_view>

#include "assistant/agents/kinds.h"

namespace vorlane::assistant {

/// What the user can do about a failed turn, when its error is a known one. Otherwise the error itself.
std::string agent_error_advice(AgentKind kind, std::string_view error);

}  // namespace vorlane::assistant
