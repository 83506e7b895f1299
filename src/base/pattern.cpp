#include "base/pattern.h"

#include "base/error.h"

namespace vorlane {

Pattern::Pattern(std::string_view expression) : expression_(expression, re2::RE2::Quiet) {
  if (!expression_.ok()) throw Error("invalid pattern: {}", expression_.error());
}

bool Pattern::found_in(std::string_view text) const {
  return re2::RE2::PartialMatch(text, expression_);
}

std::optional<Pattern::Match> Pattern::find(std::string_view text, size_t from) const {
  const int count = expression_.NumberOfCapturingGroups() + 1;
  std::vector<re2::StringPiece> groups(count);
  if (from > text.size() || !expression_.Match(text, from, text.size(), re2::RE2::UNANCHORED, groups.data(), count)) {
    return std::nullopt;
  }
  Match match;
  match.reserve(count);
  for (const auto& group : groups) match.emplace_back(group.data(), group.size());
  return match;
}

std::optional<std::string> Pattern::capture(std::string_view text) const {
  const auto match = find(text);
  return match ? std::optional<std::string>(match->at(1)) : std::nullopt;
}

std::string Pattern::replace_all(std::string_view text, std::string_view replacement) const {
  return replace_all(text, [&](const Match&) { return std::string(replacement); });
}

std::string Pattern::replace_all(std::string_view text,
                                 const std::function<std::string(const Match&)>& replacement) const {
  std::string result;
  size_t copied = 0;
  size_t from = 0;
  while (const auto match = find(text, from)) {
    const auto whole = match->front();
    const size_t start = whole.data() - text.data();
    result.append(text.substr(copied, start - copied)).append(replacement(*match));
    copied = start + whole.size();
    from = copied + (whole.empty() ? 1 : 0);
  }
  result.append(text.substr(copied));
  return result;
}

}  // namespace vorlane
