#pragma once

#include <string>
#include <vector>

#include "assistant/agents/tools.h"
#include "base/json_fwd.h"

namespace vorlane::assistant {

enum class Login { ready, needs_login, unknown };

struct LocalAgentInfo {
  InstalledAgent agent;
  std::string version;
  Login login = Login::unknown;
};

void to_json(OrderedJson& json, Login login);
void to_json(OrderedJson& json, const LocalAgentInfo& info);

/// The installed tools, each with what a quick look tells of its login. No tool can make this fail.
std::vector<LocalAgentInfo> local_agents(const AgentTools& tools);

/// Looks again at one tool's login, by opening a conversation where that is the way to tell.
Login probe_agent(const AgentTools& tools, const std::string& kind);

}  // namespace vorlane::assistant
