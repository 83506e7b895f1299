#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorlane::library {

/// The words of a search. A text matches when it holds them all, in any order and any case.
class SearchQuery {
 public:
  explicit SearchQuery(std::string_view query);

  bool empty() const { return words_.empty(); }
  bool matches(std::string_view text) const;
  /// False when the strings of this JSON text cannot hold all the words, which is known far sooner than it is parsed.
  bool may_match_inside(std::string_view json) const;

  /// A line's worth of the text around the first word.
  std::string search_snippet(std::string_view text) const;

 private:
  std::vector<std::string> words_;
};

}  // namespace vorlane::library
