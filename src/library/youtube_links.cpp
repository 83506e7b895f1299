#include "library/youtube_links.h"

#include "base/pattern.h"
#include "library/links.h"
#include "manifest/addresses.h"

namespace vorlane::library {
namespace {

constexpr std::string_view channel_id = "(UC[A-Za-z0-9_-]{22})";
// A channel's id and the id of its list of uploads differ only in how they begin.
constexpr std::string_view channel_query = "channel_id=UC";
constexpr std::string_view uploads_query = "playlist_id=UULF";

std::string youtube_uploads_feed_url(std::string_view channel) {
  return youtube_feed_url(fmt::format("{}{}", uploads_query, channel.substr(2)));
}

}  // namespace

std::string channel_of_page(std::string_view page) {
  // The surest sign first: a page also names channels other than its own.
  static const Pattern signs[] = {
      Pattern(fmt::format(R"(<link rel="canonical" href="{}/channel/{}")", Pattern::literal(manifest::youtube_origin),
                          channel_id)),
      Pattern(fmt::format(R"("externalId":"{}")", channel_id)),
      Pattern(fmt::format(R"("channelId":"{}")", channel_id)),
  };
  for (const Pattern& sign : signs) {
    if (const auto channel = sign.capture(page)) return *channel;
  }
  throw Error("没有在这个页面找到 YouTube 频道");
}

std::optional<std::string> single_video_id(std::string_view address) {
  if (contains(address, "list=") && !contains(address, "watch?v=")) return std::nullopt;
  return youtube_video_id_regex(address);
}

Episode fetch_single_video(const Web& web, const media::YoutubePlayer& player, const std::string& video_id) {
  const media::PlayerInfo video = player.youtube_player_request(video_id, web.cancel);
  Episode episode = new_episode(single_show_id, video_id);
  episode.title = video.title.empty() ? video_id : video.title;
  episode.published = unix_milliseconds();
  episode.duration = video.length;
  episode.video_id = video_id;
  episode.link = fmt::format("{}/watch?v={}", manifest::youtube_origin, video_id);
  episode.cover = youtube_thumbnail_url(video_id);
  episode.notes = video.author + "\n\n" + video.description;
  return episode;
}

std::string find_youtube_feed(const Web& web, const std::string& address) {
  static const Pattern playlist_link("[?&]list=([A-Za-z0-9_-]+)");
  static const Pattern channel_link(
      fmt::format("{}/channel/{}", Pattern::literal(manifest::youtube_domain), channel_id));
  if (const auto playlist = playlist_link.capture(address)) return youtube_feed_url("playlist_id=" + *playlist);
  if (const auto channel = channel_link.capture(address)) return youtube_uploads_feed_url(*channel);
  if (contains(address, "feeds/videos.xml")) return address;
  return youtube_uploads_feed_url(channel_of_page(web.text(address)));
}

std::optional<std::string> full_channel_feed(std::string_view feed_url) {
  if (!contains(feed_url, uploads_query)) return std::nullopt;
  return replace_all(feed_url, uploads_query, channel_query);
}

}  // namespace vorlane::library
