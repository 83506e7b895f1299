#include "base/utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vorlane {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

const uint8_t* bytes_of(std::string_view text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}

/// Negative for an invalid sequence.
UChar32 take_first(std::string_view& text) {
  const auto available = static_cast<int32_t>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
  int32_t length = 0;
  UChar32 character = 0;
  U8_NEXT(bytes_of(text), length, available, character);  // NOLINT(bugprone-inc-dec-in-conditions): ICU's macro
  text.remove_prefix(length);
  return character;
}

/// Feeds are megabytes of mostly ASCII, which is passed a word at a time.
void skip_ascii(std::string_view& text) {
  for (uint64_t word = 0; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
    std::memcpy(&word, text.data(), sizeof word);
    if ((word & 0x8080808080808080) != 0) return;
  }
}

}  // namespace

char32_t take_first_character(std::string_view& text) {
  const UChar32 character = take_first(text);
  return character < 0 ? replacement_character : static_cast<char32_t>(character);
}

char32_t take_last_character(std::string_view& text) {
  const auto tail = text.substr(text.size() - std::min<size_t>(text.size(), U8_MAX_LENGTH));
  auto start = static_cast<int32_t>(tail.size());
  UChar32 character = 0;
  U8_PREV_OR_FFFD(bytes_of(tail), 0, start, character);
  text.remove_suffix(tail.size() - start);
  return static_cast<char32_t>(character);
}

void append_character(std::string& text, char32_t character) {
  std::array<char, U8_MAX_LENGTH> encoded{};
  size_t length = 0;
  U8_APPEND_UNSAFE(encoded, length, character);
  text.append(encoded.data(), length);
}

size_t count_characters(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) take_first(text);
  return count;
}

std::string_view first_characters(std::string_view text, size_t count) {
  auto rest = text;
  for (; count > 0 && !rest.empty(); --count) take_first(rest);
  return text.substr(0, text.size() - rest.size());
}

bool is_white_space(char32_t character) {
  if (character < 0x80) return character == ' ' || (character >= '\t' && character <= '\r');
  return u_isUWhiteSpace(static_cast<UChar32>(character)) != 0;
}

bool is_valid_utf8(std::string_view bytes) {
  for (skip_ascii(bytes); !bytes.empty(); skip_ascii(bytes)) {
    if (take_first(bytes) < 0) return false;
  }
  return true;
}

std::string to_valid_utf8(std::string bytes) {
  if (is_valid_utf8(bytes)) return bytes;
  std::string text;
  text.reserve(bytes.size());
  for (std::string_view rest = bytes; !rest.empty();) append_character(text, take_first_character(rest));
  return text;
}

}  // namespace vorlane
