#pragma once

#include "assistant/agents/tools.h"
#include "assistant/agents/warm_agents.h"
#include "assistant/opencode_session.h"
#include "assistant/time_limits.h"
#include "core/app_state.h"

namespace vorlane::assistant {

/// What AI assistance keeps for the run.
struct Assistant {
  Assistant(AppState& state, const TimeLimits& time_limits, std::optional<std::vector<Path>> agent_folders)
      : app(state), limits(time_limits), tools{app, limits, std::move(agent_folders)} {}

  AppState& app;
  const TimeLimits limits;
  OpenCodeSession opencode_session{app};
  AgentTools tools;
  WarmAgents warm_agents{tools};
};

}  // namespace vorlane::assistant
