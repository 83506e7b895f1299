#include "base/text.h"

#include <fmt/format.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>

#include <algorithm>

#include "base/utf8.h"

namespace vorlane {
namespace {

char ascii_lower(char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

}  // namespace

std::string_view trim(std::string_view text) {
  for (auto rest = text; !rest.empty() && is_white_space(take_first_character(rest));) text = rest;
  for (auto rest = text; !rest.empty() && is_white_space(take_last_character(rest));) text = rest;
  return text;
}

std::string to_lower(std::string_view text) {
  std::string lower;
  icu::StringByteSink sink(&lower, static_cast<int32_t>(text.size()));
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower("", 0, text, sink, nullptr, status);
  return lower;
}

std::string to_ascii_lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), ascii_lower);
  return lower;
}

bool equals_ignoring_ascii_case(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, ascii_lower, ascii_lower);
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  for (size_t found = 0; (found = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  result.append(text);
  return result;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t found = 0; (found = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, found));
    text.remove_prefix(found + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  auto lines = split(text, '\n');
  if (lines.back().empty()) lines.pop_back();
  for (auto& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  const char* start = text.data();
  while (!text.empty()) {
    const char* const end = text.data();
    if (!is_white_space(take_first_character(text))) continue;
    if (end != start) words.emplace_back(start, end);
    start = text.data();
  }
  if (start != text.data()) words.emplace_back(start, text.data());
  return words;
}

std::string collapse_white_space(std::string_view text) {
  return fmt::to_string(fmt::join(split_words(text), " "));
}

}  // namespace vorlane
