#include "library/maker/mirror.h"

#include <future>

#include "library/links.h"
#include "library/maker/channel_videos.h"
#include "library/maker/publisher_feed.h"
#include "manifest/addresses.h"

namespace vorlane::library {
namespace {

constexpr int most_pages = 3;
constexpr std::string_view own_podcast = "quillmere";

/// What completes a source's entries.
struct Supplements {
  /// Whether the source belongs to the transcript service.
  bool is_lexivault = false;
  std::vector<PublisherEpisode> published;
  ChannelVideos videos;
};

Json fetch_source(const Web& web, const std::string& source_id) {
  const Json list = web.json(fmt::format("{}/api/sources", manifest::mirror_origin));
  for (const Json& source : elements_at(list, "sources")) {
    if (text_at(source, "id") == source_id) return source;
  }
  throw Error("{} 上没有这个频道", manifest::mirror_host);
}

Json::array_t fetch_entries(const Web& web, const std::string& source_id) {
  const std::string first_page = fmt::format("{}/api/sources/{}/entries?limit=100", manifest::mirror_origin, source_id);
  Json::array_t entries;
  std::string address = first_page;
  for (int number = 0; number < most_pages; ++number) {
    const Json page = web.json(address);
    for (const Json& entry : elements_at(page, "entries")) {
      entries.push_back(entry);
      if (entries.size() == most_items) return entries;
    }
    const std::string cursor = text_at(page, "nextCursor").value_or("");
    if (cursor.empty() || boolean_at(page, "hasMore") != true) break;
    address = first_page + "&cursor=" + net::percent_encode(cursor);
  }
  return entries;
}

std::optional<std::string> lexivault_transcript_url(std::string_view link) {
  if (!link.starts_with(manifest::transcript_site_episodes)) return std::nullopt;
  link.remove_prefix(manifest::transcript_site_episodes.size());
  return fmt::format("{}/lexivault/v1/episodes/{}/transcript", manifest::maker_api, link);
}

void supplement(Episode& episode, const Supplements& supplements) {
  if (!episode.audio_url) {
    if (const auto* match = match_publisher_episode(supplements.published, episode.title, episode.published)) {
      episode.audio_url = match->audio;
      episode.duration = match->duration;
    }
  }
  const auto number = episode_number(episode.title);
  if (!episode.video_id && number && supplements.videos.contains(*number))
    episode.video_id = supplements.videos.at(*number);
  if (!episode.cover && episode.video_id) episode.cover = youtube_thumbnail_url(*episode.video_id);
  if (supplements.is_lexivault) episode.transcript_url = lexivault_transcript_url(episode.link.value_or(""));
  episode.transcript_type = supplements.is_lexivault ? transcript_type::lexivault : transcript_type::mirror;
}

void add_entry(MakerFeed& feed, const Json& entry, const Supplements& supplements) {
  const auto id = text_at(entry, "id");
  const auto title = text_at(entry, "title");
  if (!id || !title) return;
  feed.add_title_pair(*title, text_at(entry, "titleZh"));

  Episode episode = new_episode(feed.show.id, *id);
  episode.title = *title;
  episode.published = integer_at(entry, "publishedTs");
  episode.audio_url = text_at(entry, "audio", "url");
  episode.link = text_at(entry, "link");
  episode.video_id = youtube_video_id_regex(episode.link.value_or(""));
  episode.cover = text_at(entry, "image");
  episode.notes = text_at(entry, "summary");
  episode.deep = boolean_at(entry, "rewriteReady") == true;
  supplement(episode, supplements);

  // The transcript service's entries are worth reading even with nothing to play.
  if (!episode.audio_url && !episode.video_id && !supplements.is_lexivault) return;
  if (!feed.show.cover) feed.show.cover = episode.cover;
  feed.episodes.push_back(std::move(episode));
}

}  // namespace

MakerFeed fetch_mirror_source(const Web& web, const std::string& source_id) {
  const auto start = [](auto read) { return std::async(std::launch::async, read); };
  const bool is_curated = lexivault_feed_url(source_id).has_value();
  auto entries_read = start([&] { return fetch_entries(web, source_id); });
  auto publisher_read =
      start([&] { return is_curated ? fetch_publisher_feed(web, source_id, "") : std::vector<PublisherEpisode>(); });
  auto videos_read = start([&] {
    return source_id == own_podcast ? fetch_channel_videos(web, manifest::maker_channel_id) : ChannelVideos();
  });
  const Json source = fetch_source(web, source_id);
  const Json::array_t entries = entries_read.get();
  if (entries.empty()) throw Error("这个频道还没有节目");

  const std::string name = replace_all(text_at(source, "name").value_or(source_id), " · 文稿", "");
  Supplements supplements{source_id.starts_with("lexivault-"), publisher_read.get(), videos_read.get()};
  if (supplements.is_lexivault && !is_curated) supplements.published = fetch_publisher_feed(web, source_id, name);

  MakerFeed feed(source_id, mirror_source_url(source_id), name);
  feed.show.link = text_at(source, "siteUrl");
  feed.show.description = text_at(source, "description");
  for (const Json& entry : entries) {
    web.cancel.throw_if_set();  // Matching can take long against a huge feed.
    add_entry(feed, entry, supplements);
  }
  return feed;
}

}  // namespace vorlane::library
