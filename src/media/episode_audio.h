#pragma once

#include "core/app_state.h"
#include "core/episode.h"
#include "media/download_tool.h"
#include "media/progress.h"
#include "media/work_folder.h"

namespace vorlane::media {

/// The handlers are called often, one at a time, but not always on the caller's thread: see `throttled`.
struct AudioRequest {
  CancelFlag cancel;
  /// Only while the download tool has to be installed first.
  ShareHandler on_tool_progress;
  ShareHandler on_progress;
};

/// Downloads the episode's audio into the folder and answers the file: a video's through the download tool, any other
/// from its audio address. It does not look for an offline copy; `obtain_episode_audio` does.
Path download_episode_audio(AppState& app, DownloadTool& tool, const Episode& episode, const WorkFolder& folder,
                            const AudioRequest& request);

}  // namespace vorlane::media
