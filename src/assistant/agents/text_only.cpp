#include "assistant/agents/text_only.h"

#include <algorithm>
#include <iterator>

#include "assistant/agents/codex_limits.h"
#include "assistant/agents/gemini_settings.h"
#include "assistant/agents/opencode_agent.h"
#include "assistant/agents/qwen_settings.h"

namespace vorlane::assistant {
namespace {

std::vector<std::string> arguments_of(AgentKind kind) {
  std::vector<std::string> arguments = describe(kind).conversation_arguments;
  if (kind == AgentKind::codex) std::ranges::copy(codex_text_only_switches(), std::back_inserter(arguments));
  return arguments;
}

}  // namespace

platform::Command text_only_command(const AgentTools& tools, const InstalledAgent& agent) {
  platform::Command command = tools.agent_command(agent, arguments_of(agent.kind));
  if (agent.kind == AgentKind::opencode) command.environment = opencode_text_only(command.environment);
  if (agent.kind == AgentKind::gemini) keep_gemini_to_text(command);
  if (agent.kind == AgentKind::qwen) keep_qwen_to_text(command);
  return command;
}

}  // namespace vorlane::assistant
