#include "assistant/agents/text_only.h"

#include "assistant/agents/codex_limits.h"
#include "assistant/agents/opencode_agent.h"

namespace vorlane::assistant {
namespace {

/// Of the highest tier, so that no rule of the listener's outweighs it. A denied tool is not even offered to the model.
constexpr std::string_view gemini_policy = R"([[rule]]
toolName = "*"
decision = "deny"
priority = 999
)";

/// Read-only tools stay; any other tool would ask first, and is declined.
constexpr std::string_view qwen_excluded_tools =
    "run_shell_command,edit,write_file,web_fetch,web_search,agent,skill,save_memory,todo_write,monitor";

std::vector<std::string> arguments_of(const AgentTools& tools, AgentKind kind) {
  std::vector<std::string> arguments = describe(kind).conversation_arguments;
  switch (kind) {
    case AgentKind::codex:
      std::ranges::copy(codex_text_only_switches(), std::back_inserter(arguments));
      break;
    case AgentKind::gemini: {
      const Path folder = tools.agent_work_dir();
      const Path policy = folder / "gemini-policy.toml";
      const platform::FolderLock lock(folder);
      platform::replace_file(policy, gemini_policy);
      arguments.insert(arguments.end(), {"--approval-mode", "default", "--admin-policy", policy.string()});
      break;
    }
    case AgentKind::qwen:
      // A server that the listener trusts runs its tools unasked, so the list of servers allowed is empty.
      arguments.insert(arguments.end(), {"--approval-mode", "default", "--exclude-tools",
                                         std::string(qwen_excluded_tools), "--allowed-mcp-server-names", ""});
      break;
    default:
      break;
  }
  return arguments;
}

}  // namespace

platform::Command text_only_command(const AgentTools& tools, const InstalledAgent& agent) {
  platform::Command command = tools.agent_command(agent, arguments_of(tools, agent.kind));
  if (agent.kind == AgentKind::opencode) command.environment = opencode_text_only(command.environment);
  return command;
}

}  // namespace vorlane::assistant
