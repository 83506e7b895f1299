#include <cmath>

#include "base/attempt.h"
#include "base/utf8.h"
#include "base/xml_encoding.h"
#include "fuzz/targets.h"
#include "library/feeds/dates.h"
#include "library/feeds/feed.h"

namespace vorlane::fuzz {

void feeds(std::string_view input) {
  const std::string document = decode_xml_bytes(std::string(input));
  require(is_valid_utf8(document), "a decoded document is UTF-8");
  library::parse_pub_date(document);
  library::parse_day_as_noon(document);
  library::parse_duration(document);

  constexpr size_t item_cap = 3;
  const auto feed = attempt([&] { return library::parse_feed_xml(document, "https://pod.example/feed", item_cap); });
  if (!feed) return;
  require(feed->episodes.size() <= item_cap, "a read takes no more than its cap");
  for (const Episode& episode : feed->episodes) {
    require(!episode.id.empty() && episode.show_id == feed->show.id, "an episode belongs to its show");
    require(is_valid_utf8(episode.title) && is_valid_utf8(episode.notes.value_or("")), "texts are UTF-8");
    const double duration = episode.duration.value_or(1);
    require(std::isfinite(duration) && duration > 0, "a duration is positive and finite");
  }
}

}  // namespace vorlane::fuzz
