#pragma once

#include <functional>
#include <string>

#include "base/cancel_flag.h"
#include "core/transcript.h"
#include "speech/audio/wav.h"
#include "speech/context.h"

namespace vorlane::speech {

/// What a job asks of an engine. The handlers are called one at a time, but not always on the job's thread.
struct Recognition {
  /// Its folder is the job's own.
  const WavReader& audio;
  /// A code, or "auto".
  std::string language;
  RecognitionContext context;
  CancelFlag cancel;

  std::function<void(double share)> on_progress;
  /// In the order of time. A segment may hold several sentences.
  std::function<void(const Segment&)> on_segment;
  /// Only from an engine that can tell.
  std::function<void(const std::string& code)> on_language;
};

}  // namespace vorlane::speech
