#pragma once

#include <optional>
#include <string>

#include "base/json_fwd.h"
#include "core/app_state.h"
#include "media/download_tool.h"
#include "media/hls_proxy.h"
#include "media/stream_addresses.h"

namespace vorlane::media {

struct StreamInfo {
  std::string url;
  /// "hls" or "mp4".
  std::string kind;
};

void to_json(OrderedJson& json, const StreamInfo& stream);

/// Finds the page a stream for a video that YouTube's embedded player will not play.
class VideoStreams {
 public:
  VideoStreams(AppState& app, DownloadTool& tool) : app_(app), tool_(tool) {}

  /// The mode is "native-hls" (the default), "proxy-hls" or "mp4". A video without HLS gets MP4 in any mode.
  StreamInfo youtube_stream(const std::string& video_id, const std::optional<std::string>& mode,
                            std::optional<bool> fresh);

 private:
  StreamAddresses resolve(const std::string& video_id);
  std::string through_proxy(std::string_view playlist_address);

  AppState& app_;
  DownloadTool& tool_;
  /// Most runs never need it.
  Guarded<std::optional<HlsProxy>> proxy_;
};

}  // namespace vorlane::media
