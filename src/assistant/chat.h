#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assistant/assistant.h"
#include "assistant/chat_request.h"

namespace vorlane::assistant {

/// One answer, as a job of the id `request_id`. Its pieces go to the page as `llm` events while it arrives.
std::string llm_chat(Assistant& assistant, const std::string& request_id, Provider provider, std::string system,
                     std::vector<Message> messages, std::optional<uint32_t> max_tokens, std::optional<bool> json_mode);

}  // namespace vorlane::assistant
