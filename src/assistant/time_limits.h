#pragma once

#include "base/clock.h"

namespace vorlane::assistant {

struct TimeLimits {
  Duration provider_models = 20s;

  // Agent tools that are run to their end.
  Duration version = 8s;
  Duration login_status = 10s;

  // Requests to a running agent.
  Duration codex_greeting = 30s;
  Duration acp_greeting = 60s;
  Duration conversation_start = 60s;
  Duration model_choice = 15s;
  Duration codex_models = 30s;
  Duration interrupt = 5s;
  Duration cancel_notice = 200ms;
  Duration turn = 300s;

  // Warm agents.
  Duration idle = 240s;
  Duration reaper_period = 30s;
};

}  // namespace vorlane::assistant
