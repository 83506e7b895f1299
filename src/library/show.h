#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/episode.h"

namespace vorlane::library {

namespace show_kind {
inline constexpr const char* podcast = "podcast";
inline constexpr const char* youtube = "youtube";
inline constexpr const char* xiaoyuzhou = "xiaoyuzhou";
inline constexpr const char* brenik = "brenik";
}  // namespace show_kind

/// The built-in show that owns the episodes which were opened on their own.
inline constexpr const char* single_show_id = "single";

struct Show {
  static Show from_json(const Json& json);

  std::string id;
  std::string kind;
  std::string title;
  std::optional<std::string> author;
  std::optional<std::string> cover;
  std::string feed_url;
  std::optional<std::string> link;
  std::optional<std::string> description;
  int64_t updated_at = 0;
  /// Counted only for the list of shows.
  int64_t unplayed = 0;
};

void to_json(OrderedJson& json, const Show& show);

/// A show as its source tells of it.
struct Feed {
  Show show;
  std::vector<Episode> episodes;
};

/// How many of a source's newest items one read takes.
inline constexpr size_t most_items = 300;

std::string show_id_of(std::string_view feed_url);
/// An episode that has nothing yet but its identity.
Episode new_episode(std::string_view show_id, std::string guid);

}  // namespace vorlane::library
