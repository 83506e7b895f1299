#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/episode.h"
#include "core/transcript.h"
#include "media/youtube_player.h"
#include "transcripts/store.h"

namespace vorlane::transcripts {

struct CaptionTrackInfo {
  std::string language;
  bool automatic = false;
};

void to_json(OrderedJson& json, const CaptionTrackInfo& track);

/// Saves the track as the episode's transcript, and a Chinese track of the same video as its translation, together
/// with the notes. A track that holds no speech changes nothing.
std::optional<Transcript> import_caption_track(AppState& app, const Episode& episode, const media::PlayerInfo& video,
                                               const media::CaptionTrack& track, std::vector<DerivedBlob> notes = {});

std::vector<CaptionTrackInfo> youtube_tracks(AppState& app, const media::YoutubePlayer& player,
                                             const std::string& episode_id);

/// Imports the track that the user picked, and notes that it was a choice.
Transcript use_youtube_track(AppState& app, const media::YoutubePlayer& player, const std::string& episode_id,
                             const std::string& language, bool automatic);

}  // namespace vorlane::transcripts
