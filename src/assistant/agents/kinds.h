#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane::assistant {

enum class AgentKind : uint8_t { claude, codex, antigravity, gemini, qwen, kimi, opencode };

/// In the order in which they are listed.
inline constexpr std::array agent_kinds{
    AgentKind::claude, AgentKind::codex, AgentKind::antigravity, AgentKind::gemini,
    AgentKind::qwen,   AgentKind::kimi,  AgentKind::opencode,
};

/// How a kind of tool is named and started. All but Claude Code and Codex speak the Agent Client Protocol (ACP).
struct AgentDescription {
  std::string_view id;
  std::string_view display_name;
  std::string_view base_name;
  std::vector<std::string> conversation_arguments;
};

const AgentDescription& describe(AgentKind kind);

std::optional<AgentKind> parse_agent_kind(std::string_view id);
AgentKind require_agent_kind(std::string_view id);

}  // namespace vorlane::assistant
