#pragma once

#include <string_view>

namespace vorlane::manifest {

/// What is known about one of the maker's sources beyond what it says itself. An empty text is unknown.
struct CuratedSource {
  /// A source id of the feed mirror, or the name of a deep-read site.
  std::string_view key;
  std::string_view title;
  std::string_view artwork;
  /// For a source of the transcript service: the podcast's own feed.
  std::string_view publisher_feed;
};

inline constexpr CuratedSource curated_sources[] = {
    {"quillmere", "Quillmere"},
    {
        "lexivault-acquired",
        "Acquired",
        "https://is1-ssl.mzstatic.com/image/thumb/Podcasts211/v4/a8/e1/de/a8e1deff-9f88-4e55-a541-b0dc793c0cdc/"
        "mza_11539673419613154037.jpg/600x600bb.jpg",
        "https://feeds.transistor.fm/acquired",
    },
    {
        "lexivault-dwarkesh",
        "Dwarkesh Podcast",
        "https://is1-ssl.mzstatic.com/image/thumb/Podcasts211/v4/af/6f/48/af6f4828-86a2-d4c3-b998-de2af1fdc8c0/"
        "mza_949624848217027907.jpg/600x600bb.jpg",
        "https://api.substack.com/feed/podcast/69345.rss",
    },
    {
        "lexivault-hard-fork",
        "Hard Fork",
        "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/de/c5/20/dec52092-6be0-9007-875c-6aa8e690a905/"
        "mza_12490014444602578825.jpg/600x600bb.jpg",
        "https://feeds.simplecast.com/6HKOhNgS",
    },
    {
        "lexivault-hidden-brain",
        "Hidden Brain",
        "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/e2/18/b8/e218b838-b790-3a33-441f-c3772d9abbbf/"
        "mza_6896085647855199484.jpg/600x600bb.jpg",
        "https://feeds.simplecast.com/kwWc0lhf",
    },
};

}  // namespace vorlane::manifest
