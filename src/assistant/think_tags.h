#pragma once

#include <string>
#include <string_view>

namespace vorlane::assistant {

/// Removes the reasoning that some models write between <think> and </think>, from a text that arrives in pieces.
class ThinkTagFilter {
 public:
  /// The answer text that this piece completes. An end that may begin a tag is held back.
  std::string strip_think_tags(std::string_view piece);
  /// What was held back and, since nothing follows, is no tag after all.
  std::string finish();

  bool saw_thinking() const { return seen_; }

 private:
  std::string_view sought_tag() const { return inside_ ? "</think>" : "<think>"; }

  std::string carry_;
  bool inside_ = false;
  bool seen_ = false;
};

}  // namespace vorlane::assistant
