#include "assistant/agents/error_tail.h"

#include <algorithm>
#include <ranges>

#include "base/text.h"
#include "base/utf8.h"

namespace vorlane::assistant {
namespace {

constexpr size_t kept_bytes = 2000;
constexpr size_t summary_characters = 200;

bool continues_character(char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

void ErrorTail::append(std::string_view bytes) {
  bytes_ += bytes;
  if (bytes_.size() <= 2 * kept_bytes) return;
  bytes_.erase(bytes_.begin(), std::find_if_not(bytes_.end() - kept_bytes, bytes_.end(), continues_character));
}

std::string ErrorTail::agent_stderr_summary() const {
  const std::string text = to_valid_utf8(bytes_);
  const auto lines = split_lines(text);
  for (const std::string_view line : std::views::reverse(lines)) {
    if (!trim(line).empty()) return std::string(first_characters(line, summary_characters));
  }
  return "";
}

}  // namespace vorlane::assistant
