#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane {

inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The text without Unicode white space at either end.
std::string_view trim(std::string_view text);

std::string to_lower(std::string_view text);
std::string to_ascii_lower(std::string_view text);
bool equals_ignoring_ascii_case(std::string_view left, std::string_view right);

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> split(std::string_view text, char separator);
/// Lines without their "\n" or "\r\n". A final line end does not begin another line.
std::vector<std::string_view> split_lines(std::string_view text);
/// The runs between Unicode white space.
std::vector<std::string_view> split_words(std::string_view text);
/// Those runs on one line, a space between them.
std::string collapse_white_space(std::string_view text);

/// The whole text as a number; `base` is for integers.
template <class Number, class... Base>
std::optional<Number> parse_number(std::string_view text, Base... base) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, number, base...);
  if (fault != std::errc{} || stop != end) return std::nullopt;
  return number;
}

/// Like `parse_number`, but the number may also begin with a plus sign.
template <class Number>
std::optional<Number> parse_signed_number(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return parse_number<Number>(text);
}

}  // namespace vorlane
