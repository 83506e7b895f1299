#include "transcripts/published.h"

#include "base/json.h"
#include "base/text.h"
#include "library/deep_read_page.h"
#include "net/retrying_get.h"
#include "transcripts/captions/track_choice.h"
#include "transcripts/captions/tracks.h"
#include "transcripts/cleaning.h"
#include "transcripts/readers.h"
#include "transcripts/store.h"

namespace vorlane::transcripts {
namespace {

std::string download_transcript(AppState& app, const Episode& episode) {
  return net::http_get_decoded_text(app.network, *episode.transcript_url, app.tasks.stopping());
}

Transcript from_feed_link(AppState& app, const Episode& episode) {
  const auto parse =
      contains(episode.transcript_type.value_or(""), "json") ? parse_podcast_json_transcript : parse_vtt_srt;
  return {episode.id, "rss", "auto",
          merge_short_segments(drop_boilerplate_segments(parse(download_transcript(app, episode))))};
}

Transcript from_deep_read_page(AppState& app, const Episode& episode) {
  constexpr double usual_duration = 3600;
  const auto page = library::fetch_deep_read_page(app.network, *episode.link, app.tasks.stopping());
  const std::string text = page.transcript.value_or("");
  return {episode.id, "brenik", "auto", parse_text_transcript(text, episode.duration.value_or(usual_duration))};
}

Transcript from_transcript_service(AppState& app, const Episode& episode) {
  const Json answer = try_parse_json(download_transcript(app, episode)).value_or(nullptr);
  return {episode.id, "lexivault", "en", merge_short_segments(parse_service_transcript(answer))};
}

std::optional<Transcript> save_unless_empty(AppState& app, Transcript transcript) {
  if (transcript.segments.empty()) return std::nullopt;
  save_transcript(*app.db.lock(), transcript);
  return transcript;
}

}  // namespace

std::optional<Transcript> fetch_official_transcript(AppState& app, const media::YoutubePlayer& player,
                                                    const std::string& episode_id) {
  const Episode episode = require_episode(*app.db.lock(), episode_id);
  if (episode.video_id) {
    const media::PlayerInfo video = player.youtube_player_request(*episode.video_id, app.tasks.stopping());
    if (const auto* track = choose_caption_track(video, episode.title)) {
      return import_caption_track(app, episode, video, *track);
    }
  } else if (episode.transcript_url && episode.transcript_type != transcript_type::lexivault) {
    if (auto transcript = save_unless_empty(app, from_feed_link(app, episode))) return transcript;
  }

  if (episode.transcript_type == transcript_type::deep_read_site && episode.link) {
    return save_unless_empty(app, from_deep_read_page(app, episode));
  }
  if (episode.transcript_type == transcript_type::lexivault && episode.transcript_url) {
    return save_unless_empty(app, from_transcript_service(app, episode));
  }
  return std::nullopt;
}

}  // namespace vorlane::transcripts
