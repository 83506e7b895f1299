#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include "base/handle.h"
#include "platform/shared_library.h"

namespace vorlane::speech {

/// The functions that we call in FFmpeg. Its libraries pull in dozens of others, which would add half again to the
/// time that every start spends loading, so they are loaded for the first transcription instead.
class Ffmpeg {
  Ffmpeg() { av_log_set_level(AV_LOG_QUIET); }

  // A look-up also searches the libraries that this one needs, libavcodec and libavutil among them.
  platform::SharedLibrary format_{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
  platform::SharedLibrary resample_{"libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};

 public:
  static const Ffmpeg& load() {
    static const Ffmpeg loaded;
    return loaded;
  }

// NOLINTNEXTLINE(bugprone-macro-parentheses): `name` is declared here
#define FUNCTION(library, name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(library.symbol(#name))
  FUNCTION(format_, av_channel_layout_default);
  FUNCTION(format_, av_dict_free);
  FUNCTION(format_, av_dict_set);
  FUNCTION(format_, av_find_best_stream);
  FUNCTION(format_, av_frame_alloc);
  FUNCTION(format_, av_frame_free);
  FUNCTION(format_, av_log_set_level);
  FUNCTION(format_, av_packet_alloc);
  FUNCTION(format_, av_packet_free);
  FUNCTION(format_, av_packet_unref);
  FUNCTION(format_, av_read_frame);
  FUNCTION(format_, avcodec_alloc_context3);
  FUNCTION(format_, avcodec_free_context);
  FUNCTION(format_, avcodec_open2);
  FUNCTION(format_, avcodec_parameters_to_context);
  FUNCTION(format_, avcodec_receive_frame);
  FUNCTION(format_, avcodec_send_packet);
  FUNCTION(format_, avformat_close_input);
  FUNCTION(format_, avformat_find_stream_info);
  FUNCTION(format_, avformat_open_input);
  FUNCTION(resample_, swr_alloc_set_opts2);
  FUNCTION(resample_, swr_convert);
  FUNCTION(resample_, swr_free);
  FUNCTION(resample_, swr_get_out_samples);
  FUNCTION(resample_, swr_init);
#undef FUNCTION
};

template <class Object, auto release>
void release_in_ffmpeg(Object* object) {
  (Ffmpeg::load().*release)(&object);
}

/// Owns an object of FFmpeg: `FfmpegHandle<AVFrame, &Ffmpeg::av_frame_free>`.
template <class Object, auto release>
using FfmpegHandle = Handle<Object, release_in_ffmpeg<Object, release>>;

}  // namespace vorlane::speech
