#pragma once

#include "core/app_state.h"
#include "library/show.h"
#include "media/youtube_player.h"

namespace vorlane::library {

/// Exactly one of the two.
struct SubscribeResult {
  std::optional<Show> show;
  std::optional<Episode> episode;
};

void to_json(OrderedJson& json, const SubscribeResult& result);

SubscribeResult add_subscription(AppState& app, const media::YoutubePlayer& player, const std::string& input);

}  // namespace vorlane::library
