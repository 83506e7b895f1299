#pragma once

#include <string>
#include <vector>

#include "assistant/agents/tools.h"
#include "base/json_fwd.h"

namespace vorlane::assistant {

struct AgentModel {
  std::string id;
  std::string name;
};

void to_json(OrderedJson& json, const AgentModel& model);

/// The models that a tool offers, in its own order. It is started for this alone, and stopped again.
std::vector<AgentModel> agent_models(const AgentTools& tools, const std::string& kind);

}  // namespace vorlane::assistant
