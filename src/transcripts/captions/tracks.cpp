#include "transcripts/captions/tracks.h"

#include <algorithm>

#include "base/attempt.h"
#include "base/json.h"
#include "net/retrying_get.h"
#include "transcripts/captions/alignment.h"
#include "transcripts/captions/timed_text.h"
#include "transcripts/captions/track_choice.h"
#include "transcripts/cleaning.h"
#include "transcripts/store.h"

namespace vorlane::transcripts {
namespace {

media::PlayerInfo video_of(AppState& app, const media::YoutubePlayer& player, const Episode& episode) {
  if (!episode.video_id) throw Error("不是视频节目");
  return player.youtube_player_request(*episode.video_id, app.tasks.stopping());
}

std::vector<Segment> download_speech(AppState& app, const media::CaptionTrack& track) {
  const auto document =
      attempt([&] { return net::http_get_decoded_text(app.network, track.url, app.tasks.stopping()); });
  // The request's own words would quote the track's long, signed address.
  if (!document) throw Error("字幕下载失败");
  return drop_boilerplate_segments(parse_timed_text(*document));
}

std::vector<DerivedBlob> chinese_blobs(AppState& app, const media::PlayerInfo& video, const Transcript& transcript) {
  const media::CaptionTrack* track = choose_chinese_track(video);
  if (track == nullptr || language_part(transcript.language) == "zh") return {};
  // Without these cues, the page translates the lines itself.
  const auto cues = attempt([&] { return download_speech(app, *track); });
  if (!cues) return {};
  const Translations items = align_by_time(transcript.segments, *cues);
  return count_translated(items) > 0 ? translation_blobs(items, "youtube") : std::vector<DerivedBlob>{};
}

}  // namespace

void to_json(OrderedJson& json, const CaptionTrackInfo& track) {
  json = {{"language", track.language}, {"auto", track.automatic}};
}

std::optional<Transcript> import_caption_track(AppState& app, const Episode& episode, const media::PlayerInfo& video,
                                               const media::CaptionTrack& track, std::vector<DerivedBlob> notes) {
  Transcript transcript{
      .episode_id = episode.id,
      .source = track.automatic ? "youtube-auto" : "youtube",
      .language = track.language,
      .segments = merge_short_segments(download_speech(app, track)),
  };
  if (transcript.segments.empty()) return std::nullopt;
  std::vector<DerivedBlob> blobs = chinese_blobs(app, video, transcript);
  blobs.insert(blobs.end(), std::make_move_iterator(notes.begin()), std::make_move_iterator(notes.end()));
  save_transcript(*app.db.lock(), transcript, blobs);
  return transcript;
}

std::vector<CaptionTrackInfo> youtube_tracks(AppState& app, const media::YoutubePlayer& player,
                                             const std::string& episode_id) {
  const Episode episode = require_episode(*app.db.lock(), episode_id);
  const media::PlayerInfo video = video_of(app, player, episode);
  std::vector<CaptionTrackInfo> tracks;
  tracks.reserve(video.caption_tracks.size());
  for (const media::CaptionTrack& track : video.caption_tracks) tracks.push_back({track.language, track.automatic});
  return tracks;
}

Transcript use_youtube_track(AppState& app, const media::YoutubePlayer& player, const std::string& episode_id,
                             const std::string& language, bool automatic) {
  const Episode episode = require_episode(*app.db.lock(), episode_id);
  const media::PlayerInfo video = video_of(app, player, episode);
  const auto track = std::ranges::find_if(video.caption_tracks, [&](const media::CaptionTrack& each) {
    return each.language == language && each.automatic == automatic;
  });
  if (track == video.caption_tracks.end()) throw Error("没有这个语言的字幕");

  auto transcript = import_caption_track(app, episode, video, *track, {{"track-picked", "1"}});
  if (!transcript) throw Error("这条字幕是空的");
  return std::move(*transcript);
}

}  // namespace vorlane::transcripts
