#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/web.h"

// Apple's podcast directory.
namespace vorlane::library {

struct PodcastSearchResult {
  std::string title;
  std::string author;
  std::optional<std::string> cover;
  std::string feed_url;
  std::optional<std::string> genre;
  std::optional<int64_t> episodes;
};

void to_json(OrderedJson& json, const PodcastSearchResult& result);

/// Only shows that have a public feed. The country is the United States unless one is given.
std::vector<PodcastSearchResult> apple_podcast_search(const Web& web, std::string_view term,
                                                      const std::optional<std::string>& country = {});
std::vector<PodcastSearchResult> search_podcasts(AppState& app, const std::string& term,
                                                 const std::optional<std::string>& country);

/// The feed of the show at an Apple Podcasts link.
std::string look_up_feed_url(const Web& web, std::string_view link);

}  // namespace vorlane::library
