#include "library/feeds/atom.h"

#include "base/clock.h"
#include "base/optional.h"
#include "library/feeds/dates.h"
#include "library/feeds/elements.h"
#include "manifest/addresses.h"

namespace vorlane::library {
namespace {

constexpr std::string_view media_rss = "search.yahoo.com/mrss";
constexpr size_t longest_summary = 20'000;

Episode read_entry(XmlElement entry, std::string_view show_id) {
  auto video_id = text_of(child_in(entry, "youtube", "videoId"));
  auto link = entry.child("link").attribute("href");
  const XmlElement media = child_in(entry, media_rss, "group");

  Episode episode = new_episode(show_id, first_of(video_id, text_of(entry.child("id")), link).value_or(""));
  episode.title = text_of(entry.child("title")).value_or("");
  episode.published = parse_pub_date(entry.child("published").text());
  episode.video_id = std::move(video_id);
  episode.link = std::move(link);
  episode.cover = child_in(media, "mrss", "thumbnail").attribute("url");
  episode.notes = first_of(text_of(child_in(media, "mrss", "description"), longest_summary),
                           text_of(entry.child("summary"), longest_summary));
  return episode;
}

}  // namespace

Feed read_atom(XmlElement root, const std::string& feed_url, size_t item_cap) {
  const bool is_youtube = contains(feed_url, manifest::youtube_domain);
  Feed feed{{
      .id = show_id_of(feed_url),
      .kind = is_youtube ? show_kind::youtube : show_kind::podcast,
      .title = text_of(root.child("title")).value_or(""),
      .author = text_of(root.child("author").child("name")),
      .feed_url = feed_url,
      .link =
          root.child("link", [](XmlElement link) { return link.attribute("rel") == "alternate"; }).attribute("href"),
      .updated_at = unix_milliseconds(),
  }};
  // Every channel's list of uploads has the same title.
  if (is_youtube && contains(feed_url, "playlist_id=UU") && feed.show.author) feed.show.title = *feed.show.author;

  for (const XmlElement entry : root.children("entry", item_cap)) {
    Episode episode = read_entry(entry, feed.show.id);
    if (!contains(episode.link.value_or(""), "/shorts/")) feed.episodes.push_back(std::move(episode));
  }
  if (!feed.episodes.empty()) feed.show.cover = feed.episodes.front().cover;
  return feed;
}

}  // namespace vorlane::library
