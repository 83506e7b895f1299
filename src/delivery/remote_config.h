#pragma once

#include "delivery/publisher.h"
#include "media/youtube_player.h"

namespace vorlane::delivery {

/// Applies the maker's signed configuration, and stores it for later starts. A failed check changes nothing.
void refresh_config(AppState& app, const Publisher& publisher, media::YoutubePlayer& youtube_player);

}  // namespace vorlane::delivery
