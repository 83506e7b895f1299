#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/json_fwd.h"

namespace vorlane::media {

/// Where a video can be played from, with picture and sound. Either address can be missing.
struct StreamAddresses {
  /// The master playlist.
  std::optional<std::string> hls;
  std::optional<std::string> mp4;
  /// Milliseconds since the Unix epoch, after which the addresses are no longer worth handing out.
  int64_t expires_at = 0;
};

/// Picks from the download tool's listing of a video's formats, which was made at `now`.
StreamAddresses read_stream_addresses(const Json& listing, int64_t now);

}  // namespace vorlane::media
