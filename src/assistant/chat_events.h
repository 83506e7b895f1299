#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace simdjson::dom {
class parser;
}

namespace vorlane::assistant {

struct ChatEvent {
  std::string text;
  bool has_reasoning = false;
  /// The model stopped because its token budget was spent.
  bool truncated = false;
};

/// Reads what the language-model APIs say. A text that is not JSON says nothing, and a complaint is thrown.
/// An answer is thousands of small documents, so they go through one parser that allocates nothing for each.
class ChatEventReader {
 public:
  ChatEventReader();
  ~ChatEventReader();

  ChatEvent read_openai_event(std::string_view json);
  ChatEvent read_anthropic_event(std::string_view json);
  /// The whole answer of a server, of either protocol, that ignored the request to stream.
  ChatEvent read_document(std::string_view json);

 private:
  std::unique_ptr<simdjson::dom::parser> parser_;
};

}  // namespace vorlane::assistant
