#pragma once

#include <optional>
#include <string>

#include "core/app_state.h"
#include "media/youtube_player.h"

namespace vorlane::library {

/// The notes at the episode's own source, when they are clearly longer than the feed's. A source answers only once.
std::optional<std::string> full_notes(AppState& app, const media::YoutubePlayer& player, const std::string& episode_id);

}  // namespace vorlane::library
