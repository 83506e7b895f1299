#pragma once

#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "media/client_profile.h"
#include "media/player_info.h"

namespace vorlane::media {

/// YouTube's player interface, and the client profiles with which it is asked.
class YoutubePlayer {
 public:
  /// Begins with the profiles of the stored remote configuration, else with the built-in ones.
  explicit YoutubePlayer(AppState& app);

  /// A configuration without a usable profile changes nothing.
  void apply_youtube_clients(const Json& configuration);

  /// Asks with one profile after another, until one may play the video.
  PlayerInfo youtube_player_request(std::string_view video_id, const CancelFlag& cancel = {}) const;

 private:
  const net::Network& network_;
  Guarded<std::vector<ClientProfile>> profiles_{built_in_client_profiles()};
};

}  // namespace vorlane::media
