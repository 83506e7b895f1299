#pragma once

#include <optional>
#include <string>

#include "base/json_fwd.h"

// What the language-model APIs say. Each reader throws the service's complaint, when that is what it is given.
namespace vorlane::assistant {

struct ChatEvent {
  std::string text;
  bool has_reasoning = false;
  /// The model stopped because its token budget was spent.
  bool truncated = false;
};

ChatEvent read_openai_event(const Json& event);
ChatEvent read_anthropic_event(const Json& event);
/// The whole answer of a server, of either protocol, that ignored the request to stream.
ChatEvent read_chat_document(const Json& document);

/// Content is a text, or a list of parts of which only the texts count.
std::optional<std::string> extract_content_text(const Json& content);

}  // namespace vorlane::assistant
