#pragma once

#include <condition_variable>
#include <list>
#include <map>
#include <mutex>

#include "assistant/agents/process.h"
#include "assistant/agents/tools.h"
#include "assistant/agents/turn.h"

namespace vorlane::assistant {

struct WarmAgentSession {
  RunningAgent process;
  AgentKind kind;
  /// What a question must match to be given this process.
  std::string warm_key;
  int turns = 0;
  Clock::time_point last_used;
};

/// Keeps tools running between questions, because they take seconds to start.
/// Of one kind there are never more than two, the busy and the idle together.
class WarmAgents {
 public:
  enum class TurnEnd { succeeded, failed };

  explicit WarmAgents(const AgentTools& tools) : tools_(tools) {}

  /// Starts a tool ahead of its first question. A failure is left for that question to report.
  void warm_agent(const std::string& kind);

  /// An idle process that suits, or a new one. Waits while two of the kind are busy. It must be released.
  WarmAgentSession start_agent_session(const InstalledAgent& agent, const Briefing& briefing, const CancelFlag& cancel);
  void release_agent_session(WarmAgentSession session, TurnEnd end);

  void close_agents_idle_for(Duration time);

 private:
  /// Counts one more as busy, and answers the idle session whose place that takes, if any.
  std::optional<WarmAgentSession> take_busy_slot(AgentKind kind, const std::string& warm_key, const CancelFlag& cancel);
  void release_busy_slot(AgentKind kind, std::optional<WarmAgentSession> now_idle);
  void agent_idle_reaper();

  const AgentTools& tools_;
  std::once_flag reaper_started_;
  /// Never held while a tool is started or stopped.
  std::mutex mutex_;
  std::condition_variable slot_released_;
  /// The idle ones, oldest first.
  std::list<WarmAgentSession> agent_table_;
  std::map<AgentKind, int> agent_busy_counts_;
};

}  // namespace vorlane::assistant
