#include "assistant/chat_stream.h"
#include "base/text.h"
#include "base/utf8.h"
#include "fuzz/targets.h"

namespace vorlane::fuzz {
namespace {

/// The answer, or the complaint.
std::string read_in_chunks(std::string_view body, size_t chunk_size, assistant::Protocol protocol) try {
  std::string shown;
  assistant::ChatStreamState stream(protocol, [&](std::string_view piece) {
    require(is_valid_utf8(piece), "a piece is UTF-8");
    shown += piece;
  });
  for (size_t at = 0; at < body.size() && !stream.is_done(); at += chunk_size) stream.read(body.substr(at, chunk_size));
  std::string answer = stream.finish();
  require(trim(answer) == trim(shown), "the answer is what the pieces said");
  return answer;
} catch (const Error& complaint) {
  return complaint.what();
}

}  // namespace

void event_streams(std::string_view input) {
  for (const auto protocol : {assistant::Protocol::openai, assistant::Protocol::anthropic}) {
    require(read_in_chunks(input, input.size(), protocol) == read_in_chunks(input, 1 + input.size() % 13, protocol),
            "the cut into chunks does not matter");
  }
}

}  // namespace vorlane::fuzz
