#include "library/search_query.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/pattern.h"
#include "base/text.h"
#include "base/utf8.h"

namespace vorlane::library {
namespace {

constexpr size_t characters_before = 25;
constexpr size_t characters_from_match = 45;

/// How many of the text's characters stand before the word; 0 when it is not there.
size_t position_of(std::string_view word, std::string_view text) {
  const std::string lower = to_lower(text);
  const size_t offset = lower.find(word);
  if (offset == std::string::npos) return 0;
  const size_t lower_position = count_characters(std::string_view(lower).substr(0, offset));
  size_t position = 0;
  // One character alone becomes two in lower case.
  for (size_t passed = 0; passed < lower_position; ++position) passed += take_first_character(text) == U'İ' ? 2 : 1;
  return position;
}

}  // namespace

SearchQuery::SearchQuery(std::string_view query) {
  for (const std::string_view word : split_words(query)) words_.push_back(to_lower(word));
}

bool SearchQuery::matches(std::string_view text) const {
  const std::string lower = to_lower(text);
  return std::ranges::all_of(words_, [&](const std::string& word) { return contains(lower, word); });
}

bool SearchQuery::may_match_inside(std::string_view json) const {
  // JSON may escape these; and which sigma a capital becomes depends on its neighbours, which an escape changes.
  static const Pattern may_be_disguised(R"(["\\/\x00-\x1Fσς])");
  if (contains(json, "\\u")) return true;
  const std::string lower = to_lower(json);
  return std::ranges::all_of(
      words_, [&](const std::string& word) { return may_be_disguised.found_in(word) || contains(lower, word); });
}

std::string SearchQuery::search_snippet(std::string_view text) const {
  const std::string collapsed = collapse_white_space(text);
  const size_t position = position_of(words_.front(), collapsed);
  const size_t start = first_characters(collapsed, position - std::min(position, characters_before)).size();
  const size_t end = first_characters(collapsed, position + characters_from_match).size();
  return fmt::format("{}{}{}", start > 0 ? "…" : "", collapsed.substr(start, end - start),
                     end < collapsed.size() ? "…" : "");
}

}  // namespace vorlane::library
