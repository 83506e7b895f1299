#include "speech/audio/decoder.h"

#include <algorithm>

#include "speech/audio/resampler.h"

namespace vorlane::speech {
namespace {

/// Containers that hold their audio themselves. FFmpeg also knows playlists and scripts, which name other files.
constexpr const char* containers = "mp3,aac,mov,matroska,ogg,flac,wav";

Error not_audio_error() {
  return Error("这个文件不是音频，或者格式不受支持");
}

class Decoder {
 public:
  Decoder(const Path& source, WavWriter& output) : output_(output), resampler_(output) {
    open_container(source);
    open_audio_stream();
  }

  /// False at the end of the file.
  bool decode_next_packet() {
    ffmpeg_.av_packet_unref(packet_.get());
    if (ffmpeg_.av_read_frame(container_.get(), packet_.get()) < 0) {
      if (container_->pb->error < 0) throw SystemError(AVUNERROR(container_->pb->error));
      return false;
    }
    if (packet_->stream_index != stream_->index) return true;
    position_ = std::max(position_, packet_->pos);
    // Playing goes on past a bad packet, such as a tag between two joined files, and so do we.
    ++(decode(packet_.get()) ? good_packets_ : bad_packets_);
    return true;
  }

  /// How many bytes of the file lie behind.
  uint64_t position() const { return position_; }

  void finish() {
    decode(nullptr);
    resampler_.flush();
    if (bad_packets_ > good_packets_) throw damaged_audio_error();
    if (is_cut_off()) throw Error("音频文件不完整");
    if (output_.sample_count() == 0) throw Error("音频文件是空的");
  }

 private:
  void open_container(const Path& source) {
    AVDictionary* options = nullptr;
    ffmpeg_.av_dict_set(&options, "format_whitelist", containers, 0);
    ffmpeg_.av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* container = nullptr;
    ffmpeg_.avformat_open_input(&container, ("file:" + source.native()).c_str(), nullptr, &options);
    ffmpeg_.av_dict_free(&options);
    container_.reset(container);
    if (!container_ || ffmpeg_.avformat_find_stream_info(container, nullptr) < 0) throw not_audio_error();
  }

  void open_audio_stream() {
    const AVCodec* codec = nullptr;
    const int index = ffmpeg_.av_find_best_stream(container_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (index < 0) throw not_audio_error();
    for (AVStream* stream : std::span(container_->streams, container_->nb_streams)) {
      if (stream->index != index) stream->discard = AVDISCARD_ALL;
    }
    stream_ = container_->streams[index];

    codec_.reset(ffmpeg_.avcodec_alloc_context3(codec));
    codec_->pkt_timebase = stream_->time_base;
    if (ffmpeg_.avcodec_parameters_to_context(codec_.get(), stream_->codecpar) < 0 ||
        ffmpeg_.avcodec_open2(codec_.get(), codec, nullptr) < 0) {
      throw not_audio_error();
    }
  }

  bool decode(const AVPacket* packet) {
    int status = ffmpeg_.avcodec_send_packet(codec_.get(), packet);
    while (status >= 0 && (status = ffmpeg_.avcodec_receive_frame(codec_.get(), frame_.get())) >= 0) {
      resampler_.add(*frame_);
    }
    return status == AVERROR(EAGAIN);
  }

  /// Hosts that swap adverts leave the stated length a little wrong, so only a clear shortfall counts.
  bool is_cut_off() const {
    if (container_->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) return false;
    const double stated = stream_->duration > 0 ? static_cast<double>(stream_->duration) * av_q2d(stream_->time_base)
                                                : static_cast<double>(container_->duration) / AV_TIME_BASE;
    return seconds_of(output_.sample_count()) < 0.95 * stated - 0.5;
  }

  const Ffmpeg& ffmpeg_ = Ffmpeg::load();
  WavWriter& output_;
  Resampler resampler_;

  FfmpegHandle<AVFormatContext, &Ffmpeg::avformat_close_input> container_;
  const AVStream* stream_ = nullptr;
  FfmpegHandle<AVCodecContext, &Ffmpeg::avcodec_free_context> codec_;
  FfmpegHandle<AVPacket, &Ffmpeg::av_packet_free> packet_{ffmpeg_.av_packet_alloc()};
  FfmpegHandle<AVFrame, &Ffmpeg::av_frame_free> frame_{ffmpeg_.av_frame_alloc()};

  int64_t position_ = 0;
  size_t good_packets_ = 0;
  size_t bad_packets_ = 0;
};

}  // namespace

void decode_audio(const Path& source, const Path& wav, const CancelFlag& cancel,
                  const std::function<void(double share)>& on_progress) {
  const auto file = platform::open_file(source);
  if (!file) throw Error("没有找到下载的音频");
  if (file->size == 0) throw Error("音频文件是空的");
  if (is_cut_off_wav(*file)) throw Error("音频文件不完整");

  WavWriter output(wav);
  Decoder decoder(source, output);
  while (decoder.decode_next_packet()) {
    cancel.throw_if_set();
    on_progress(static_cast<double>(decoder.position()) / static_cast<double>(file->size));
  }
  decoder.finish();
  output.finish();
}

}  // namespace vorlane::speech
