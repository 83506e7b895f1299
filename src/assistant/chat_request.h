#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assistant/provider.h"
#include "base/cancel_flag.h"

namespace vorlane::assistant {

struct Message {
  static Message from_json(const Json& record);

  std::string role;
  std::string content;
};

/// One question of the page, whoever answers it.
struct ChatRequest {
  Provider provider;
  std::string system;
  std::vector<Message> messages;
  uint32_t max_tokens = 0;
  bool json_mode = false;
  CancelFlag cancel;
};

/// Takes each piece of an answer's text as it arrives.
using PieceHandler = std::function<void(std::string_view piece)>;

}  // namespace vorlane::assistant
