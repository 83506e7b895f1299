#include "speech/audio/resampler.h"

namespace vorlane::speech {

void Resampler::add(const AVFrame& frame) {
  if (const FrameKind kind{frame.format, frame.sample_rate, frame.ch_layout.nb_channels}; kind != kind_) {
    flush();
    prepare_for(frame);
    kind_ = kind;
  }
  convert(frame.extended_data, frame.nb_samples);
}

void Resampler::flush() {
  if (context_) convert(nullptr, 0);
}

void Resampler::prepare_for(const AVFrame& frame) {
  AVChannelLayout mono{};
  ffmpeg_.av_channel_layout_default(&mono, 1);
  AVChannelLayout source = frame.ch_layout;
  if (source.order != AV_CHANNEL_ORDER_NATIVE) ffmpeg_.av_channel_layout_default(&source, source.nb_channels);

  SwrContext* context = nullptr;
  ffmpeg_.swr_alloc_set_opts2(&context, &mono, AV_SAMPLE_FMT_S16, sample_rate, &source,
                              static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
  context_.reset(context);
  if (!context_ || ffmpeg_.swr_init(context) < 0) throw damaged_audio_error();
}

void Resampler::convert(uint8_t** planes, int count) {
  const int room = ffmpeg_.swr_get_out_samples(context_.get(), count);
  if (room < 0) throw damaged_audio_error();
  converted_.resize(room);
  auto* target = reinterpret_cast<uint8_t*>(converted_.data());
  const int made = ffmpeg_.swr_convert(context_.get(), &target, room, const_cast<const uint8_t**>(planes), count);
  if (made < 0) throw damaged_audio_error();
  output_.write({converted_.data(), static_cast<size_t>(made)});
}

}  // namespace vorlane::speech
