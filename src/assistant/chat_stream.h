#pragma once

#include <string>
#include <string_view>

#include "assistant/chat_events.h"
#include "assistant/chat_request.h"
#include "assistant/think_tags.h"
#include "base/line_buffer.h"
#include "net/response.h"

namespace vorlane::assistant {

/// Makes an answer of the body of an accepted request, however its bytes are cut into chunks.
class ChatStreamState {
 public:
  ChatStreamState(Protocol protocol, PieceHandler on_piece) : protocol_(protocol), on_piece_(std::move(on_piece)) {}

  void read(std::string_view chunk);
  /// The server has said that nothing follows.
  bool is_done() const { return done_; }
  /// The whole answer. Throws when there is none.
  std::string finish();

 private:
  void read_lines();
  void read_line(std::string_view line);
  void take(const ChatEvent& event);
  void append(std::string_view piece);

  Protocol protocol_;
  PieceHandler on_piece_;
  LineBuffer lines_;
  ChatEventReader events_;
  ThinkTagFilter filter_;
  std::string answer_;
  /// Until a data line comes, the body may be one plain document.
  std::string other_lines_;
  bool saw_data_ = false;
  bool saw_reasoning_ = false;
  bool truncated_ = false;
  bool done_ = false;
};

std::string read_chat_stream(net::Response response, Protocol protocol, const PieceHandler& on_piece);

}  // namespace vorlane::assistant
