#include "assistant/agents/acp.h"
#include "assistant/agents/advice.h"
#include "assistant/agents/claude.h"
#include "assistant/agents/codex.h"
#include "assistant/agents/error_tail.h"
#include "assistant/agents/inbox.h"
#include "assistant/agents/rpc.h"
#include "base/line_buffer.h"
#include "base/utf8.h"
#include "fuzz/targets.h"

namespace vorlane::fuzz {
namespace {

using namespace assistant;

std::vector<std::string> lines_in_chunks(std::string_view bytes, size_t chunk_size) {
  LineBuffer buffer;
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size(); at += chunk_size) {
    buffer.append(bytes.substr(at, chunk_size));
    if (at + chunk_size >= bytes.size()) buffer.finish();
    while (auto line = buffer.next_line()) lines.push_back(std::move(*line));
  }
  return lines;
}

void take_in_every_protocol(const Json& message) {
  Turn turn{.on_piece = [](std::string_view piece) { require(is_valid_utf8(piece), "a piece is UTF-8"); }};
  if (is_rpc_request(message)) require(!replied_id(message), "a request is no reply");
  try {
    take_acp_update(message, "session", turn);
    take_claude_message(message, turn);
    take_codex_notification(message, turn);
  } catch (const Error& complaint) {
    require(is_valid_utf8(agent_error_advice(AgentKind::antigravity, complaint.what())), "advice is UTF-8");
  }
}

}  // namespace

void agent_lines(std::string_view input) {
  const auto lines = lines_in_chunks(input, input.size());
  require(lines == lines_in_chunks(input, 1 + input.size() % 13), "the cut into chunks does not matter");

  Inbox inbox;
  auto awaited = inbox.await_reply(1);
  inbox.deliver(lines);
  inbox.close();
  if (const auto reply = awaited.get()) require(integer_at(*reply, "id") == 1, "a reply goes to its own request");
  for (const Json& message : inbox.take_all_queued()) take_in_every_protocol(message);

  ErrorTail errors;
  errors.append(input);
  errors.append(input);
  require(is_valid_utf8(errors.agent_stderr_summary()), "last words are UTF-8");
}

}  // namespace vorlane::fuzz
