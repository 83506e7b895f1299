#include "assistant/agents/claude.h"

#include "platform/files.h"

namespace vorlane::assistant {
namespace {

/// Claude Code will not leave out the servers that this names, and refuses to start without tools while it is there.
constexpr std::string_view managed_mcp_servers = "/etc/claude-code/managed-mcp.json";

std::string streamed_text(const Json& event) {
  const bool is_text =
      text_at(event, "type") == "content_block_delta" && text_at(event, "delta", "type") == "text_delta";
  return is_text ? text_at(event, "delta", "text").value_or("") : "";
}

void take_result(const Json& message, Turn& turn) {
  const auto result = text_at(message, "result");
  if (boolean_at(message, "is_error") == true) throw Error(result.value_or("Claude Code 出错"));
  if (turn.answer.empty()) turn.append(result.value_or(""));
}

}  // namespace

RunningAgent start_claude(const AgentTools& tools, const InstalledAgent& agent, const Briefing& briefing) {
  if (platform::is_file(Path(managed_mcp_servers))) {
    throw Error("为了安全，Vorlane 没有启动 Claude Code：管理员的 MCP 设置（{}）会给它工具", managed_mcp_servers);
  }
  auto system_file = tools.hand_over(briefing.system);
  auto arguments = describe(agent.kind).conversation_arguments;
  arguments.insert(arguments.end(), {"--system-prompt-file", system_file->path().string()});
  if (!briefing.model.empty()) arguments.insert(arguments.end(), {"--model", briefing.model});
  return spawn_agent_process(tools.agent_command(agent, std::move(arguments)), std::move(system_file));
}

void claude_turn(const AgentTools& tools, AgentProcess& process, Turn& turn) {
  const Patience patience = turn.start_clock(tools.limits);
  process.agent_stdin_writer({{"type", "user"}, {"message", {{"role", "user"}, {"content", turn.prompt}}}}, patience);
  for (bool completed = false; !completed;)
    completed = take_claude_message(process.receive_agent_message(patience), turn);
}

bool take_claude_message(const Json& message, Turn& turn) {
  const auto type = text_at(message, "type");
  if (type == "result") take_result(message, turn);
  if (type == "stream_event") turn.append(streamed_text(json_at(message, "event")));
  return type == "result";
}

}  // namespace vorlane::assistant
