#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "core/app_state.h"
#include "media/download_tool.h"

namespace vorlane::media {

struct YoutubeChannel {
  std::string id;
  std::string title;
  std::optional<std::string> thumbnail;
};

void to_json(OrderedJson& json, const YoutubeChannel& channel);

/// The channels of the account that is logged in to YouTube in that browser. The download tool reads the login
/// itself, so no cookie is exported or passes through this program.
std::vector<YoutubeChannel> youtube_subscriptions(AppState& app, DownloadTool& tool, const std::string& browser_id);

}  // namespace vorlane::media
