#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json_fwd.h"

namespace vorlane::media {

struct CaptionTrack {
  std::string url;
  /// "und" when the host names none.
  std::string language;
  /// Made by the host's own speech recognition.
  bool automatic = false;
};

/// What YouTube's player interface tells about a video.
struct PlayerInfo {
  std::string title;
  std::string author;
  /// In seconds.
  std::optional<double> length;
  std::string description;
  /// The language of the original sound, which only a dubbed video states.
  std::optional<std::string> audio_language;
  /// In the host's order.
  std::vector<CaptionTrack> caption_tracks;
};

/// None when the answer carries no video details.
std::optional<PlayerInfo> read_player_info(const Json& answer);

}  // namespace vorlane::media
