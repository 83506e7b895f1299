#pragma once

#include <vector>

#include "speech/audio/ffmpeg.h"
#include "speech/audio/wav.h"

namespace vorlane::speech {

/// Writes decoded frames of any kind as 16 kHz mono.
class Resampler {
 public:
  explicit Resampler(WavWriter& output) : output_(output) {}

  /// The kind may change from one frame to the next, as it does where adverts were stitched into an episode.
  void add(const AVFrame& frame);
  /// Writes what the filter still holds.
  void flush();

 private:
  struct FrameKind {
    int format = 0;
    int rate = 0;
    int channels = 0;

    bool operator==(const FrameKind&) const = default;
  };

  void prepare_for(const AVFrame& frame);
  void convert(uint8_t** planes, int count);

  const Ffmpeg& ffmpeg_ = Ffmpeg::load();
  WavWriter& output_;
  FrameKind kind_;
  FfmpegHandle<SwrContext, &Ffmpeg::swr_free> context_;
  std::vector<Sample> converted_;
};

}  // namespace vorlane::speech
