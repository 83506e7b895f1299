#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "core/app_state.h"
#include "media/episode_audio.h"

// An offline copy is a file in "downloads" that is named after its episode. The folder is the only record of them.
namespace vorlane::media {

struct DownloadInfo {
  std::string episode_id;
  Path path;
  uint64_t bytes = 0;
  int64_t saved_at = 0;
};

void to_json(OrderedJson& json, const DownloadInfo& info);

DownloadInfo download_episode(AppState& app, DownloadTool& tool, const std::string& episode_id);
std::vector<DownloadInfo> list_downloads(AppState& app);
void reveal_download(AppState& app, const std::string& episode_id);
void delete_download(AppState& app, const std::string& episode_id);
void clear_downloads(AppState& app);

/// A file with the episode's audio, only to be read: its offline copy, else a download into the folder.
Path obtain_episode_audio(AppState& app, DownloadTool& tool, const Episode& episode, const WorkFolder& folder,
                          const AudioRequest& request);

}  // namespace vorlane::media
