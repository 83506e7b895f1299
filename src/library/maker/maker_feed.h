#pragma once

#include <string>
#include <utility>
#include <vector>

#include "library/show.h"

// What the maker's two kinds of source, the feed mirror and the deep-read sites, have in common.
namespace vorlane::library {

struct MakerFeed : Feed {
  /// `key` is the source id or the site name, whose curated title and artwork come before the source's own.
  MakerFeed(std::string_view key, const std::string& feed_url, std::string_view own_title);

  /// Ignores a Chinese title that is missing, empty or no translation.
  void add_title_pair(const std::string& title, const std::optional<std::string>& chinese);

  std::vector<std::pair<std::string, std::string>> title_pairs;
};

/// The address of the podcast's own feed, for a curated source of the transcript service.
std::optional<std::string> lexivault_feed_url(std::string_view source_id);

}  // namespace vorlane::library
