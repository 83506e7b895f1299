#include "assistant/agents/agent_chat.h"

#include "assistant/agents/acp.h"
#include "assistant/agents/advice.h"
#include "assistant/agents/claude.h"
#include "assistant/agents/codex.h"
#include "base/text.h"

namespace vorlane::assistant {
namespace {

constexpr std::string_view provider_prefix = "cli-";
constexpr const char* json_instruction = "\n\n(Answer with the JSON only, no Markdown fences, no other text.)";

InstalledAgent agent_of(const AgentTools& tools, const Provider& provider) {
  std::string_view id = provider.id;
  while (id.starts_with(provider_prefix)) id.remove_prefix(provider_prefix.size());
  const AgentKind kind = require_agent_kind(id);
  if (auto agent = tools.find_agent_cli(kind)) return *agent;
  throw Error("没有找到 {}，请在设置里点「重新检测」", describe(kind).display_name);
}

std::string flatten_conversation(const std::vector<Message>& messages) {
  if (messages.size() == 1) return messages.front().content;
  std::string prompt = "以下是到目前为止的对话，请回答最后一个问题。\n\n";
  for (const auto& [role, content] : messages) {
    prompt += fmt::format("{}\n{}\n\n", role == "assistant" ? "【助手】" : "【用户】", content);
  }
  return prompt;
}

void agent_turn(const AgentTools& tools, WarmAgentSession& session, Turn& turn) {
  if (session.kind == AgentKind::claude) return claude_turn(tools, *session.process, turn);
  if (session.kind == AgentKind::codex) return codex_turn(tools, *session.process, turn);
  acp_turn(tools, session.kind, *session.process, turn);
}

}  // namespace

std::string agent_chat(const AgentTools& tools, WarmAgents& warm_agents, const ChatRequest& request,
                       const PieceHandler& on_piece) {
  const InstalledAgent agent = agent_of(tools, request.provider);
  const std::string& model = request.provider.model;
  Turn turn{
      .briefing = {.system = request.system, .model = model == "default" ? "" : model},
      .prompt = flatten_conversation(request.messages) + (request.json_mode ? json_instruction : ""),
      .cancel = request.cancel,
      .on_piece = on_piece,
  };

  WarmAgentSession session = warm_agents.start_agent_session(agent, turn.briefing, turn.cancel);
  try {
    agent_turn(tools, session, turn);
  } catch (const std::exception& failure) {
    warm_agents.release_agent_session(std::move(session), WarmAgents::TurnEnd::failed);
    throw Error(agent_error_advice(agent.kind, failure.what()));
  }
  warm_agents.release_agent_session(std::move(session), WarmAgents::TurnEnd::succeeded);

  if (trim(turn.answer).empty()) {
    throw Error("{} 没有给出回答（可能只输出了思考过程，或被中途打断），请重试或换一个模型",
                describe(agent.kind).display_name);
  }
  return std::move(turn.answer);
}

}  // namespace vorlane::assistant
