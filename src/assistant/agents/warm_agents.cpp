#include "assistant/agents/warm_agents.h"

#include <algorithm>

#include "assistant/agents/acp.h"
#include "assistant/agents/claude.h"
#include "assistant/agents/codex.h"
#include "base/attempt.h"
#include "base/digest.h"

namespace vorlane::assistant {
namespace {

constexpr int most_of_a_kind = 2;
/// Its one conversation grows with every turn.
constexpr int most_claude_turns = 6;

std::string warm_key_of(AgentKind kind, const Briefing& briefing) {
  return kind == AgentKind::claude ? briefing.model + '|' + short_id(briefing.system, 16) : "";
}

RunningAgent start_agent(const AgentTools& tools, const InstalledAgent& agent, const Briefing& briefing,
                         const CancelFlag& cancel) {
  if (agent.kind == AgentKind::claude) return start_claude(tools, agent, briefing);
  if (agent.kind == AgentKind::codex) return codex_initialize(tools, agent, cancel);
  return acp_initialize(tools, agent, cancel);
}

}  // namespace

void WarmAgents::warm_agent(const std::string& kind) {
  attempt([&] {
    const InstalledAgent agent = tools_.require_agent(kind);
    if (agent.kind == AgentKind::claude) return;  // It cannot start without the question's briefing.
    release_agent_session(start_agent_session(agent, {}, tools_.app.tasks.stopping()), TurnEnd::succeeded);
  });
}

WarmAgentSession WarmAgents::start_agent_session(const InstalledAgent& agent, const Briefing& briefing,
                                                 const CancelFlag& cancel) {
  std::call_once(reaper_started_, [&] { tools_.app.tasks.start([this] { agent_idle_reaper(); }); });
  const std::string warm_key = warm_key_of(agent.kind, briefing);
  // One that ended while idle would cost the question its answer, so it goes as one of another briefing does.
  if (auto idle = take_busy_slot(agent.kind, warm_key, cancel);
      idle && idle->warm_key == warm_key && !idle->process->has_exited()) {
    return std::move(*idle);
  }
  try {
    return {.process = start_agent(tools_, agent, briefing, cancel), .kind = agent.kind, .warm_key = warm_key};
  } catch (...) {
    release_busy_slot(agent.kind, std::nullopt);
    throw;
  }
}

void WarmAgents::release_agent_session(WarmAgentSession session, TurnEnd end) {
  const AgentKind kind = session.kind;
  ++session.turns;
  session.last_used = Clock::now();
  const bool is_worn_out = kind == AgentKind::claude && session.turns >= most_claude_turns;
  if (end == TurnEnd::failed || is_worn_out || session.process->has_exited()) {
    session.process.reset();
    return release_busy_slot(kind, std::nullopt);
  }
  release_busy_slot(kind, std::move(session));
}

void WarmAgents::close_agents_idle_for(Duration time) {
  std::list<WarmAgentSession> closing;  // Goes after the lock does.
  const std::lock_guard lock(mutex_);
  while (!agent_table_.empty() && Clock::now() - agent_table_.front().last_used >= time) {
    closing.splice(closing.end(), agent_table_, agent_table_.begin());
  }
}

std::optional<WarmAgentSession> WarmAgents::take_busy_slot(AgentKind kind, const std::string& warm_key,
                                                           const CancelFlag& cancel) {
  std::unique_lock lock(mutex_);
  while (agent_busy_counts_[kind] >= most_of_a_kind) {
    slot_released_.wait_for(lock, CancelFlag::poll_interval);
    cancel.throw_if_set();
  }
  ++agent_busy_counts_[kind];

  const auto suits = [&](const WarmAgentSession& each) {
    return each.kind == kind && each.warm_key == warm_key && !each.process->has_exited();
  };
  auto idle = std::ranges::find_if(agent_table_, suits);
  if (idle == agent_table_.end()) idle = std::ranges::find(agent_table_, kind, &WarmAgentSession::kind);
  if (idle == agent_table_.end()) return std::nullopt;
  WarmAgentSession session = std::move(*idle);
  agent_table_.erase(idle);
  return session;
}

void WarmAgents::release_busy_slot(AgentKind kind, std::optional<WarmAgentSession> now_idle) {
  const std::lock_guard lock(mutex_);
  --agent_busy_counts_[kind];
  if (now_idle) agent_table_.push_back(std::move(*now_idle));
  slot_released_.notify_all();
}

void WarmAgents::agent_idle_reaper() {
  while (true) {
    tools_.app.tasks.stopping().sleep_for(tools_.limits.reaper_period);
    close_agents_idle_for(tools_.limits.idle);
  }
}

}  // namespace vorlane::assistant
