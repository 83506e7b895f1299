#pragma once

#include "core/episode.h"
#include "media/download_tool.h"
#include "platform/this_process.h"
#include "speech/cloud/service.h"
#include "speech/events.h"
#include "speech/models/models.h"
#include "transcripts/sharing/uploads.h"

namespace vorlane::speech {

struct TranscriptionJob {
  transcripts::AsrMeta meta() const;

  AppState& app;
  media::DownloadTool& download_tool;
  const platform::Launch& launch;

  Episode episode;
  /// Installed, unless a cloud service does the work.
  AsrModelInfo model;
  std::string language;
  std::optional<CloudAsr> cloud;

  CancelFlag cancel;
  AsrEvents& events;
};

/// From the episode's audio to its saved transcript. Until the last step, nothing outside a work folder changes.
Transcript run_transcription_job(const TranscriptionJob& job);

}  // namespace vorlane::speech
