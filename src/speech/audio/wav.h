#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/byte_source.h"
#include "base/error.h"
#include "platform/files.h"

// Every engine takes the same audio: one channel of 16-bit samples at 16 kHz, in a WAV file.
namespace vorlane::speech {

using Sample = int16_t;
inline constexpr int sample_rate = 16'000;

constexpr double seconds_of(size_t samples) {
  return static_cast<double>(samples) / sample_rate;
}

/// A stretch of the audio, counted in samples.
struct Chunk {
  double start() const { return seconds_of(first); }
  double end() const { return seconds_of(first + count); }

  size_t first = 0;
  size_t count = 0;
};

inline Error damaged_audio_error() {
  return Error("音频数据损坏");
}

/// What precedes that many bytes of 16-bit mono samples.
std::string wav_header(uint32_t bytes, uint32_t rate = sample_rate);

/// Whether this is a WAV file of any encoding that holds clearly less than its header says.
bool is_cut_off_wav(const platform::OpenFile& file);

class WavWriter {
 public:
  explicit WavWriter(const Path& path);

  void write(std::span<const Sample> samples);
  size_t sample_count() const { return sample_count_; }
  void finish();

 private:
  platform::Descriptor file_;
  std::string unwritten_;
  size_t sample_count_ = 0;
};

/// Reads any stretch of the file, from any thread.
class WavReader {
 public:
  explicit WavReader(Path path);

  const Path& path() const { return path_; }
  size_t sample_count() const { return sample_count_; }
  std::vector<Sample> samples(Chunk chunk) const;
  /// The chunk as a WAV file of its own, for as long as this reader lives.
  ByteSource excerpt(Chunk chunk) const;

 private:
  std::string read(uint64_t offset, size_t count) const;

  Path path_;
  platform::Descriptor file_;
  uint64_t data_offset_ = 0;
  size_t sample_count_ = 0;
};

}  // namespace vorlane::speech
