#pragma once

#include <optional>
#include <string>

#include "core/app_state.h"
#include "core/transcript.h"
#include "media/download_tool.h"
#include "platform/this_process.h"
#include "speech/cloud/service.h"
#include "speech/models/models.h"

namespace vorlane::speech {

class Transcriber {
 public:
  /// `launch` names the program that is also the worker.
  Transcriber(AppState& app, media::DownloadTool& download_tool, Models& models, platform::Launch launch)
      : app_(app), download_tool_(download_tool), models_(models), launch_(std::move(launch)) {}

  /// Answers a transcript that somebody has shared, or else recognises one, saves it and offers it to others.
  Transcript transcribe(const std::string& episode_id, const std::string& model, const std::string& language,
                        const std::optional<CloudAsr>& cloud);

 private:
  AppState& app_;
  media::DownloadTool& download_tool_;
  Models& models_;
  const platform::Launch launch_;
};

}  // namespace vorlane::speech
