#pragma once

#include <whisper.h>

#include <functional>
#include <string>

#include "base/handle.h"
#include "core/transcript.h"
#include "speech/audio/wav.h"

namespace vorlane::speech {

/// A model that whisper.cpp has loaded. The library ends the process on some faults, so only the worker uses it.
class WhisperModel {
 public:
  /// Times are seconds from the start of the whole audio.
  struct Run {
    /// A code, or "auto".
    std::string language;
    std::string prompt;
    std::function<void(const Segment&)> on_segment;
    std::function<void(double seconds)> on_position;
  };

  explicit WhisperModel(const Path& file);

  /// Answers the language's code.
  std::string recognise(const WavReader& audio, Chunk chunk, const Run& run);

 private:
  Handle<whisper_context, whisper_free> context_;
};

}  // namespace vorlane::speech
