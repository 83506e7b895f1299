#include "library/maker/maker_feed.h"

#include <algorithm>

#include "base/clock.h"
#include "manifest/curated_sources.h"

namespace vorlane::library {
namespace {

using manifest::CuratedSource;

std::optional<std::string> curated(std::string_view key, std::string_view CuratedSource::* column) {
  const auto* const row = std::ranges::find(manifest::curated_sources, key, &CuratedSource::key);
  if (row == std::end(manifest::curated_sources) || (row->*column).empty()) return std::nullopt;
  return std::string(row->*column);
}

}  // namespace

MakerFeed::MakerFeed(std::string_view key, const std::string& feed_url, std::string_view own_title)
    : Feed{{
          .id = show_id_of(feed_url),
          .kind = show_kind::brenik,
          .title = curated(key, &CuratedSource::title).value_or(std::string(own_title)),
          .author = "柏岩精读",
          .cover = curated(key, &CuratedSource::artwork),
          .feed_url = feed_url,
          .updated_at = unix_milliseconds(),
      }} {}

void MakerFeed::add_title_pair(const std::string& title, const std::optional<std::string>& chinese) {
  if (chinese && !chinese->empty() && chinese != title) title_pairs.emplace_back(title, *chinese);
}

std::optional<std::string> lexivault_feed_url(std::string_view source_id) {
  return curated(source_id, &CuratedSource::publisher_feed);
}

}  // namespace vorlane::library
