#include "assistant/agents/kinds.h"

#include "base/error.h"

namespace vorlane::assistant {

const AgentDescription& describe(AgentKind kind) {
  static const std::array<AgentDescription, agent_kinds.size()> descriptions{{
      {"claude",
       "Claude Code",
       "claude",
       {"-p", "--input-format", "stream-json", "--output-format", "stream-json", "--verbose",
        "--include-partial-messages", "--tools", "", "--strict-mcp-config", "--no-session-persistence"}},
      {"codex", "Codex", "codex", {"app-server"}},
      {"antigravity",
       "Antigravity CLI",
       "agy",
       {"acp", "--agent", "vorlane", "--include-default-customizations=false", "--disable-telemetry"}},
      {"gemini", "Gemini CLI", "gemini", {"--acp"}},
      {"qwen", "Qwen Code", "qwen", {"--acp"}},
      {"kimi", "Kimi Code", "kimi", {"acp"}},
      {"opencode", "OpenCode", "opencode", {"acp"}},
  }};
  return descriptions[static_cast<size_t>(kind)];
}

std::optional<AgentKind> parse_agent_kind(std::string_view id) {
  for (const AgentKind kind : agent_kinds) {
    if (describe(kind).id == id) return kind;
  }
  return std::nullopt;
}

AgentKind require_agent_kind(std::string_view id) {
  if (const auto kind = parse_agent_kind(id)) return *kind;
  throw Error("未知的本机 AI");
}

}  // namespace vorlane::assistant
