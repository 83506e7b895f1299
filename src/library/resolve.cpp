#include "library/resolve.h"

#include "base/attempt.h"
#include "base/html_text.h"
#include "base/pattern.h"
#include "library/directory.h"
#include "library/feeds/feed.h"
#include "library/feeds/xiaoyuzhou.h"
#include "library/links.h"
#include "library/source.h"
#include "library/store.h"
#include "library/youtube_links.h"
#include "manifest/addresses.h"

namespace vorlane::library {
namespace {

constexpr size_t sniffed_bytes = 800;

std::string address_of(std::string_view text) {
  if (text.empty()) throw Error("请粘贴链接");
  if (text.starts_with("http://") || text.starts_with("https://")) return std::string(text);
  if (text.starts_with('@')) return fmt::format("{}/{}", manifest::youtube_origin, text);
  return fmt::format("https://{}", text);
}

bool begins_a_character(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool looks_like_feed(std::string_view page) {
  std::string_view head = trim(page);
  // A cut inside a character would leave no text, so then the whole page is looked at.
  if (head.size() > sniffed_bytes && begins_a_character(head[sniffed_bytes])) head = head.substr(0, sniffed_bytes);
  return head.starts_with("<?xml") || contains(head, "<rss") || contains(head, "<feed");
}

/// YouTube keeps no list of uploads for some channels.
Feed fetch_feed_or_full_channel(const Web& web, const std::string& feed_url) {
  const auto fallback = full_channel_feed(feed_url);
  if (!fallback) return fetch_feed(web, feed_url);
  try {
    if (Feed feed = fetch_feed(web, feed_url); !feed.episodes.empty()) return feed;
  } catch (const Error&) {
    if (auto feed = attempt([&] { return fetch_feed(web, *fallback); })) return std::move(*feed);
    throw;
  }
  return fetch_feed(web, *fallback);
}

Feed fetch_show_at(const Web& web, const std::string& address) {
  if (contains(address, manifest::youtube_domain))
    return fetch_feed_or_full_channel(web, find_youtube_feed(web, address));
  if (contains(address, manifest::apple_podcasts_host))
    return fetch_feed_or_full_channel(web, look_up_feed_url(web, address));
  if (is_xiaoyuzhou_podcast(address)) return fetch_xiaoyuzhou_podcast(web, address);
  const std::string page = web.xml(address);
  if (looks_like_feed(page)) return parse_feed_xml(page, address);
  return fetch_feed_or_full_channel(web, announced_feed(page, address));
}

/// Answers the stored episode, which knows its progress from an earlier visit.
Episode file_as_single(AppState& app, const Episode& episode) {
  const auto db = app.db.lock();
  upsert_episodes(*db, {&episode, 1});
  return read_episode_row(*db, episode.id).value_or(episode);
}

}  // namespace

std::string announced_feed(std::string_view page, const std::string& address) {
  static const Pattern feed_link_regex(R"re(<link[^>]+type="application/(?:rss|atom)\+xml"[^>]*href="([^"]+)")re");
  const auto link = feed_link_regex.capture(page);
  if (!link) throw Error("没有识别出订阅源。支持 YouTube 频道/视频、Apple Podcasts、小宇宙和 RSS 链接");
  const std::string reference = unescape_html_text(*link);
  const auto resolved = net::Url::parse(address).resolve(reference);
  return (resolved ? *resolved : net::Url::parse(reference)).text;  // The parser words what is wrong with it.
}

ResolvedLink resolve_and_fetch_show(AppState& app, const media::YoutubePlayer& player, std::string_view input) {
  const Web web = Web::of(app);
  if (const auto feed_url = maker_feed_url(input))
    return fetch_brenik_source(app, *feed_url, show_kind::brenik, web.cancel);

  const std::string address = address_of(trim(input));
  if (const auto video_id = single_video_id(address))
    return file_as_single(app, fetch_single_video(web, player, *video_id));
  if (is_xiaoyuzhou_episode(address)) return file_as_single(app, fetch_xiaoyuzhou_episode(web, address));

  Feed feed = fetch_show_at(web, address);
  if (feed.episodes.empty()) throw Error("这个订阅源里没有可播放的节目");
  return feed;
}

}  // namespace vorlane::library
