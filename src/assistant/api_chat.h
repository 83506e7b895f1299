#pragma once

#include <string>

#include "assistant/assistant.h"
#include "assistant/chat_request.h"

namespace vorlane::assistant {

/// Has a language-model API answer.
std::string llm_stream_chat(Assistant& assistant, const ChatRequest& request, const PieceHandler& on_piece);

}  // namespace vorlane::assistant
