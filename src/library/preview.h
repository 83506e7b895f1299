#pragma once

#include "core/app_state.h"
#include "library/show.h"
#include "media/youtube_player.h"

namespace vorlane::library {

struct ShowPage {
  Show show;
  std::vector<Episode> episodes;
  int64_t fetched_at = 0;
};

void to_json(OrderedJson& json, const ShowPage& page);

/// Reads a show without subscribing. Its episodes are stored, so that they can be played.
ShowPage preview_show(AppState& app, const media::YoutubePlayer& player, const std::string& input);
/// The last preview, without a request. It is found only by the show's feed address or by one of the maker's links.
std::optional<ShowPage> cached_show(AppState& app, const std::string& input);

}  // namespace vorlane::library
