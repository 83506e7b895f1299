#pragma once

#include <optional>
#include <string>

#include "core/app_state.h"
#include "core/transcript.h"
#include "media/youtube_player.h"

namespace vorlane::transcripts {

/// Finds the transcript that was published with the episode, and saves it as the episode's own.
/// One that cannot be read counts as none, and the stored one stays.
std::optional<Transcript> fetch_official_transcript(AppState& app, const media::YoutubePlayer& player,
                                                    const std::string& episode_id);

}  // namespace vorlane::transcripts
