#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "library/web.h"

// The transcript service lists episodes without their audio, which is borrowed from the podcast's own feed.
namespace vorlane::library {

/// A title, prepared for being compared with many others.
struct ComparableTitle {
  explicit ComparableTitle(std::string_view title);

  /// Its letters and digits, in lower case.
  std::string key;
  /// Those of three characters or more.
  std::set<std::string> words;
};

struct PublisherEpisode {
  ComparableTitle title;
  std::optional<int64_t> published;
  std::optional<double> duration;
  std::string audio;
};

/// From the curated address, else from the directory's first answer to the term. Empty after any failure.
std::vector<PublisherEpisode> fetch_publisher_feed(const Web& web, std::string_view source_id, std::string_view term);

/// The episode that an entry of that title and time stands for, or null.
const PublisherEpisode* match_publisher_episode(const std::vector<PublisherEpisode>& episodes, std::string_view title,
                                                std::optional<int64_t> published);

}  // namespace vorlane::library
