#include "library/feeds/xiaoyuzhou.h"

#include "base/optional.h"
#include "base/pattern.h"
#include "library/feeds/dates.h"
#include "manifest/addresses.h"

namespace vorlane::library {
namespace {

/// Real pages have a few hundred kilobytes. Parsed, the data takes many times its size.
constexpr size_t largest_page_data = 16 << 20;

std::string page_url(std::string_view section, std::string_view id) {
  return fmt::format("{}/{}/{}", manifest::xiaoyuzhou_origin, section, id);
}

Json xiaoyuzhou_next_data(std::string_view page) {
  static const Pattern opening(R"(<script id="__NEXT_DATA__"[^>]*>)");
  const auto opened = opening.find(page);
  const std::string_view rest(opened ? opened->front().end() : page.end(), page.end());
  const size_t length = rest.substr(0, largest_page_data).find("</script>");
  if (length == std::string_view::npos) throw Error("小宇宙页面结构变化，读取失败");
  return parse_json(rest.substr(0, length));
}

std::optional<Episode> parse_xiaoyuzhou_episode(const Json& value, std::string_view show_id) {
  const auto eid = text_at(value, "eid");
  if (!eid) return std::nullopt;
  Episode episode = new_episode(show_id, *eid);
  episode.title = text_at(value, "title").value_or("");
  episode.published = parse_pub_date(text_at(value, "pubDate").value_or(""));
  episode.duration = number_at(value, "duration");
  episode.audio_url = first_of(text_at(value, "enclosure", "url"), text_at(value, "media", "source", "url"));
  episode.link = page_url("episode", *eid);
  episode.cover = text_at(value, "image", "picUrl");
  episode.notes = first_of(text_at(value, "shownotes"), text_at(value, "description"));
  return episode;
}

}  // namespace

bool is_xiaoyuzhou_podcast(std::string_view address) {
  return contains(address, fmt::format("{}/podcast/", manifest::xiaoyuzhou_domain));
}

bool is_xiaoyuzhou_episode(std::string_view address) {
  return contains(address, fmt::format("{}/episode/", manifest::xiaoyuzhou_domain));
}

Feed fetch_xiaoyuzhou_podcast(const Web& web, const std::string& address) {
  return read_xiaoyuzhou_podcast(web.text(address));
}

Episode fetch_xiaoyuzhou_episode(const Web& web, const std::string& address) {
  return read_xiaoyuzhou_episode(web.text(address));
}

Feed read_xiaoyuzhou_podcast(std::string_view html) {
  const Json data = xiaoyuzhou_next_data(html);
  const Json& podcast = json_at(data, "props", "pageProps", "podcast");
  const auto pid = text_at(podcast, "pid");
  if (!pid) throw Error("没有找到小宇宙节目");

  const std::string page = page_url("podcast", *pid);
  Feed feed{{
      .id = show_id_of(page),
      .kind = show_kind::xiaoyuzhou,
      .title = text_at(podcast, "title").value_or(""),
      .author = text_at(podcast, "author"),
      .cover = first_of(text_at(podcast, "image", "middlePicUrl"), text_at(podcast, "image", "picUrl")),
      .feed_url = page,
      .link = page,
      .description = text_at(podcast, "description"),
      .updated_at = unix_milliseconds(),
  }};
  for (const Json& value : elements_at(podcast, "episodes")) {
    if (auto episode = parse_xiaoyuzhou_episode(value, feed.show.id)) feed.episodes.push_back(std::move(*episode));
  }
  return feed;
}

Episode read_xiaoyuzhou_episode(std::string_view html) {
  const Json data = xiaoyuzhou_next_data(html);
  const Json& value = json_at(data, "props", "pageProps", "episode");
  auto episode = parse_xiaoyuzhou_episode(value, single_show_id);
  if (!episode) throw Error("没有找到这集节目");
  if (!episode->cover) episode->cover = text_at(value, "podcast", "image", "middlePicUrl");
  return std::move(*episode);
}

}  // namespace vorlane::library
