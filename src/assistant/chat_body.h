#pragma once

#include <string>
#include <string_view>

#include "assistant/chat_request.h"

namespace vorlane::assistant {

/// What is posted for a question. OpenAI-compatible servers differ in what they take, so it can give way, twice.
class ChatBody {
 public:
  explicit ChatBody(const ChatRequest& request) : request_(request), asks_for_json_(request.json_mode) {}

  std::string text() const;
  /// Changes what the server refused, and tells whether there was such a thing.
  bool adapt_to_refusal(int status, std::string_view complaint);

 private:
  const ChatRequest& request_;
  std::string_view token_field_ = "max_tokens";
  bool asks_for_json_;
};

}  // namespace vorlane::assistant
