#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "net/request.h"

namespace vorlane::media {

/// One of YouTube's own apps, as which the player interface is asked.
struct ClientProfile {
  std::string name;
  std::string version;
  /// The Android API level; 0 to send none.
  int sdk = 0;
};

/// Apps that are given caption tracks without a proof-of-origin token.
std::vector<ClientProfile> built_in_client_profiles();
/// The usable elements of the remote configuration's `youtubeClients`.
std::vector<ClientProfile> read_client_profiles(const Json& configuration);

net::Request build_player_request(const ClientProfile& profile, std::string_view video_id);

}  // namespace vorlane::media
