#pragma once

#include "assistant/opencode_session.h"
#include "assistant/time_limits.h"
#include "core/app_state.h"

namespace vorlane::assistant {

/// What AI assistance keeps for the run.
struct Assistant {
  AppState& app;
  const TimeLimits limits;
  OpenCodeSession opencode_session{app};
};

}  // namespace vorlane::assistant
