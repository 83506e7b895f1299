#pragma once

#include "app/setup.h"
#include "assistant/assistant.h"
#include "core/app_state.h"
#include "delivery/page_bundles.h"
#include "delivery/page_server.h"
#include "delivery/updater.h"
#include "library/refresh.h"
#include "media/download_tool.h"
#include "media/video_streams.h"
#include "media/youtube_player.h"
#include "speech/transcriber.h"

namespace vorlane::app {

/// Everything that lives for the run, in the order in which it is set up.
struct Services {
  explicit Services(const Setup& setup);

  AppState state;

  media::YoutubePlayer youtube_player;
  media::DownloadTool download_tool;
  media::VideoStreams video_streams;
  library::Refresher refresher;

  speech::Models models;
  speech::Transcriber transcriber;

  delivery::Publisher publisher;
  delivery::Updater updater;
  delivery::PageBundles bundles;
  delivery::PageServer page_server;

  assistant::Assistant assistant;
};

}  // namespace vorlane::app
