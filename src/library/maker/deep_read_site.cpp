#include "library/maker/deep_read_site.h"

#include <future>
#include <ranges>

#include "base/attempt.h"
#include "base/html_text.h"
#include "base/optional.h"
#include "base/pattern.h"
#include "library/feeds/dates.h"
#include "library/links.h"
#include "manifest/addresses.h"

namespace vorlane::library {
namespace {

constexpr size_t video_id_length = 11;

std::optional<std::string> find_text(const Pattern& pattern, std::string_view page) {
  std::string text = unescape_html_text(pattern.capture(page).value_or(""));
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

Pattern meta_content_regex(std::string_view name) {
  return Pattern(fmt::format(R"re(<meta[^>]+(?:property|name)="{}"[^>]+content="([^"]*)")re", name));
}

std::optional<std::string> join_site_url(const std::string& base, const std::optional<std::string>& text) {
  if (!text || text->starts_with("http")) return text;
  return base + text->substr(text->starts_with('/') ? 1 : 0);
}

void parse_deep_read_items(const Json::array_t& items, MakerFeed& feed) {
  const std::string& base = feed.show.feed_url;
  for (const Json& item : items | std::views::take(most_items)) {
    const auto slug = text_at(item, "s");
    const auto title = text_at(item, "t");
    if (!slug || !title) continue;
    feed.add_title_pair(*title, text_at(item, "zh"));

    Episode& episode = feed.episodes.emplace_back(new_episode(feed.show.id, *slug));
    episode.title = *title;
    episode.published = parse_day_as_noon(text_at(item, "d").value_or(""));
    episode.duration = number_at(item, "du");
    if (const auto id = text_at(item, "y"); id && id->size() == video_id_length) episode.video_id = id;
    episode.link = join_site_url(base, text_at(item, "u")).value_or(fmt::format("{}ep/{}/", base, *slug));
    episode.cover = join_site_url(base, text_at(item, "c"));
    if (!episode.cover && episode.video_id) episode.cover = youtube_thumbnail_url(*episode.video_id);
    episode.notes = text_at(item, "ds");
    episode.transcript_type = transcript_type::deep_read_site;
    episode.deep = true;
  }
}

}  // namespace

MakerFeed read_front_page(std::string_view page, const std::string& site_name) {
  static const Pattern title_element("<title>([^<]+)</title>");
  const auto meta = [&](std::string_view name) { return find_text(meta_content_regex(name), page); };
  const std::string base = deep_read_site_url(site_name);
  const std::string name = first_of(meta("og:site_name"), meta("og:title"), find_text(title_element, page))
                               .value_or(fmt::format("{}.{}", site_name, manifest::maker_domain));

  MakerFeed feed(site_name, base, trim(name.substr(0, name.find(" · "))));  // without the tagline
  if (!feed.show.cover) feed.show.cover = join_site_url(base, meta("og:image"));
  feed.show.link = base;
  feed.show.description = first_of(meta("description"), meta("og:description"));
  return feed;
}

MakerFeed fetch_deep_read_site(const Web& web, const std::string& site_name) {
  const std::string base = deep_read_site_url(site_name);
  auto front_page = std::async(std::launch::async, [&] { return attempt([&] { return web.text(base); }); });
  const auto document = try_parse_json(web.text(base + "data/episodes.json"));
  if (!document) throw Error("精读频道数据格式不对");
  const Json::array_t& items = elements_at(*document, "episodes");
  if (items.empty()) throw Error("这个精读频道还没有节目");

  MakerFeed feed = read_front_page(front_page.get().value_or(""), site_name);
  parse_deep_read_items(items, feed);
  return feed;
}

}  // namespace vorlane::library
