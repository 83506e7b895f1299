#include "assistant/think_tags.h"

#include <utility>

namespace vorlane::assistant {
namespace {

/// How many bytes at the end of the text are a beginning of the tag.
size_t unfinished_tag_size(std::string_view text, std::string_view tag) {
  const size_t start = text.rfind('<');
  return start != std::string_view::npos && tag.starts_with(text.substr(start)) ? text.size() - start : 0;
}

}  // namespace

std::string ThinkTagFilter::strip_think_tags(std::string_view piece) {
  const std::string work = std::move(carry_.append(piece));
  std::string_view rest = work;
  std::string output;
  for (size_t tag = 0; (tag = rest.find(sought_tag())) != std::string_view::npos; inside_ = !inside_) {
    if (!inside_) output += rest.substr(0, tag);
    rest.remove_prefix(tag + sought_tag().size());
    seen_ = true;
  }
  const size_t settled = rest.size() - unfinished_tag_size(rest, sought_tag());
  if (!inside_) output += rest.substr(0, settled);
  carry_ = rest.substr(settled);
  return output;
}

std::string ThinkTagFilter::finish() {
  return inside_ ? "" : std::exchange(carry_, {});
}

}  // namespace vorlane::assistant
