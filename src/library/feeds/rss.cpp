#include "library/feeds/rss.h"

#include "base/clock.h"
#include "base/optional.h"
#include "library/feeds/dates.h"
#include "library/feeds/elements.h"
#include "library/links.h"

namespace vorlane::library {
namespace {

constexpr std::string_view itunes = "itunes";
constexpr std::string_view content_module = "purl.org/rss/1.0/modules/content";
constexpr size_t longest_notes = 40'000;
constexpr size_t longest_description = 2'000;

bool is_plain(XmlElement element) {
  return element.namespace_uri().empty() || contains(element.namespace_uri(), "Atom");
}

XmlElement plain_child(XmlElement parent, std::string_view name) {
  return parent.child(name, is_plain);
}

/// An Atom self link, which has no text, often stands before the real one.
std::optional<std::string> link_of(XmlElement parent) {
  return text_of(parent.child("link", [](XmlElement link) { return is_plain(link) && text_of(link); }));
}

std::optional<std::string> artwork_of(XmlElement parent) {
  return child_in(parent, itunes, "image").attribute("href");
}

std::optional<std::string> notes_of(XmlElement item) {
  if (auto notes = text_of(child_in(item, content_module, "encoded"), longest_notes)) return notes;
  if (auto notes = text_of(plain_child(item, "description"), longest_notes)) return notes;
  return text_of(child_in(item, itunes, "summary"), longest_notes);
}

/// Higher for the better format; 0 for one without timing.
int transcript_rank(std::string_view type) {
  if (contains(type, "vtt")) return 3;
  if (contains(type, "srt") || contains(type, "subrip")) return 2;
  return contains(type, "json") ? 1 : 0;
}

void choose_transcript(XmlElement item, Episode& episode) {
  int best_rank = 1;
  for (const XmlElement transcript : item.children("transcript")) {
    if (!contains(to_ascii_lower(transcript.namespace_uri()), "podcastindex")) continue;
    auto url = transcript.attribute("url");
    std::string type = to_lower(transcript.attribute("type").value_or(""));
    if (!url || transcript_rank(type) < best_rank) continue;
    best_rank = transcript_rank(type);
    episode.transcript_url = std::move(url);
    episode.transcript_type = std::move(type);
  }
}

std::optional<Episode> read_item(XmlElement item, std::string_view show_id) {
  auto audio = item.child("enclosure").attribute("url");
  if (audio) audio = std::string(trim(*audio));
  auto link = link_of(item);
  auto video_id = youtube_video_id_regex(link.value_or(""));
  if (!audio && !video_id) return std::nullopt;

  const auto guid = first_of(text_of(item.child("guid")), audio != "" ? audio : std::nullopt, video_id);
  Episode episode = new_episode(show_id, guid.value_or(""));
  episode.title = text_of(plain_child(item, "title")).value_or("");
  episode.published = parse_pub_date(item.child("pubDate").text());
  episode.duration = parse_duration(child_in(item, itunes, "duration").text());
  episode.audio_url = std::move(audio);
  episode.video_id = std::move(video_id);
  episode.link = std::move(link);
  episode.cover = artwork_of(item);
  episode.notes = notes_of(item);
  choose_transcript(item, episode);
  return episode;
}

}  // namespace

Feed read_rss(XmlElement root, const std::string& feed_url, size_t item_cap) {
  const XmlElement channel = root.child("channel");
  if (!channel) throw Error("不是 RSS 订阅源");

  Feed feed{{
      .id = show_id_of(feed_url),
      .kind = show_kind::podcast,
      .title = text_of(plain_child(channel, "title")).value_or(""),
      .author = text_of(child_in(channel, itunes, "author")),
      .cover = first_of(artwork_of(channel), text_of(plain_child(channel, "image").child("url"))),
      .feed_url = feed_url,
      .link = link_of(channel),
      .description = text_of(plain_child(channel, "description"), longest_description),
      .updated_at = unix_milliseconds(),
  }};
  for (const XmlElement item : channel.children("item", item_cap)) {
    if (auto episode = read_item(item, feed.show.id)) feed.episodes.push_back(std::move(*episode));
  }
  return feed;
}

}  // namespace vorlane::library
