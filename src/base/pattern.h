#pragma once

#include <re2/re2.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane {

/// A regular expression that runs in linear time. Its `\s`, `\d` and `\b` know only ASCII.
class Pattern {
 public:
  /// The whole match and then each group, as views into the searched text.
  using Match = std::vector<std::string_view>;

  explicit Pattern(std::string_view expression);

  /// The expression that matches just this text.
  static std::string literal(std::string_view text) { return re2::RE2::QuoteMeta(text); }

  bool found_in(std::string_view text) const;
  /// The first match that begins at or after the offset `from`.
  std::optional<Match> find(std::string_view text, size_t from = 0) const;
  /// The first group of the first match.
  std::optional<std::string> capture(std::string_view text) const;

  std::string replace_all(std::string_view text, std::string_view replacement) const;
  std::string replace_all(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;

 private:
  re2::RE2 expression_;
};

}  // namespace vorlane
