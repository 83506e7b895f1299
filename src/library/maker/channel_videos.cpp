#include "library/maker/channel_videos.h"

#include "base/attempt.h"
#include "base/pattern.h"
#include "library/links.h"

namespace vorlane::library {

std::optional<uint32_t> episode_number(std::string_view title) {
  static const Pattern numbered(fmt::format(R"((?i)(?:(?:^|{0})EP|#)[\s\pZ]*0*(\p{{Nd}}{{1,4}})(?:$|{0}))",
                                            R"([^\pL\pM\p{Nd}\p{Pc}])"));  // what stands between words, in any script
  return parse_number<uint32_t>(numbered.capture(title).value_or(""));
}

ChannelVideos fetch_channel_videos(const Web& web, std::string_view channel_id) {
  static const Pattern channel_video(R"((?s)<yt:videoId>\s*([^<]+?)\s*</yt:videoId>.*?<title>([^<]*)</title>)");
  const std::string address = youtube_feed_url(fmt::format("channel_id={}", channel_id));
  const std::string feed = attempt([&] { return web.text(address); }).value_or("");

  ChannelVideos videos;
  size_t from = 0;
  while (const auto video = channel_video.find(feed, from)) {
    if (const auto number = episode_number((*video)[2])) videos.emplace(*number, (*video)[1]);
    from = video->front().end() - feed.data();
  }
  return videos;
}

}  // namespace vorlane::library
