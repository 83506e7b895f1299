#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/player_info.h"

namespace vorlane::transcripts {

/// "en" for "en-US" or "EN_gb".
std::string language_part(std::string_view code);

/// "ja", "ko" or "zh", when the characters tell.
std::optional<std::string> guess_script_language(std::string_view text);

/// The track most likely to be in the language that is spoken. Null for a video without tracks.
const media::CaptionTrack* choose_caption_track(const media::PlayerInfo& video, std::string_view episode_title);

/// The best Chinese track, or null: one made by a person before an automatic one, simplified before traditional.
const media::CaptionTrack* choose_chinese_track(const media::PlayerInfo& video);

}  // namespace vorlane::transcripts
