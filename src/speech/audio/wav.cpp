#include "speech/audio/wav.h"

#include <bit>
#include <cstring>

namespace vorlane::speech {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers and samples are copied as they are");

constexpr size_t section_head_size = 8;
constexpr size_t write_size = 256 << 10;
/// A day and a half, which nearly fills the header's 32 bits.
constexpr size_t most_samples = size_t{36} * 3600 * sample_rate;

template <class Number>
std::string bytes_of(Number number) {
  return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string format_of(uint32_t rate) {
  constexpr uint16_t plain_samples = 1;
  constexpr uint16_t channels = 1;
  return bytes_of(plain_samples) + bytes_of(channels) + bytes_of(rate) + bytes_of<uint32_t>(rate * sizeof(Sample)) +
         bytes_of<uint16_t>(sizeof(Sample)) + bytes_of<uint16_t>(8 * sizeof(Sample));
}

struct Section {
  uint64_t offset = 0;
  uint32_t size = 0;
};

std::optional<Section> find_section(const platform::OpenFile& file, std::string_view name) {
  constexpr int most_sections = 100;
  const std::string start = file.descriptor.read_at(0, 12);
  if (!start.starts_with("RIFF") || !start.ends_with("WAVE")) return std::nullopt;

  uint64_t offset = start.size();
  for (int seen = 0; seen < most_sections; ++seen) {
    const std::string head = file.descriptor.read_at(offset, section_head_size);
    if (head.size() < section_head_size) break;
    Section section{offset + section_head_size};
    std::memcpy(&section.size, &head[4], sizeof section.size);
    if (head.starts_with(name)) return section;
    offset = section.offset + section.size + section.size % 2;
  }
  return std::nullopt;
}

}  // namespace

std::string wav_header(uint32_t bytes, uint32_t rate) {
  const std::string format = format_of(rate);
  const std::string rest = "WAVEfmt " + bytes_of<uint32_t>(format.size()) + format + "data" + bytes_of(bytes);
  return "RIFF" + bytes_of<uint32_t>(rest.size() + bytes) + rest;
}

bool is_cut_off_wav(const platform::OpenFile& file) {
  // Writers that cannot go back to the header state 2 or 4 GiB, or just short of it.
  constexpr uint32_t unknown_size = 0x7FFF'0000;
  const auto data = find_section(file, "data");
  return data && data->size < unknown_size && file.size - data->offset < data->size - data->size / 20;
}

WavWriter::WavWriter(const Path& path) : file_(platform::create_file(path)), unwritten_(wav_header(0)) {}

void WavWriter::write(std::span<const Sample> samples) {
  sample_count_ += samples.size();
  if (sample_count_ > most_samples) throw Error("音频太长（超过 36 小时）");
  unwritten_.append(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
  if (unwritten_.size() < write_size) return;
  file_.write_all(unwritten_);
  unwritten_.clear();
}

void WavWriter::finish() {
  file_.write_all(unwritten_);
  file_.rewind();
  file_.write_all(wav_header(sample_count_ * sizeof(Sample)));
}

WavReader::WavReader(Path path) : path_(std::move(path)) {
  auto file = platform::open_file(path_);
  if (!file) throw Error("没有找到下载的音频");
  const auto format = find_section(*file, "fmt ");
  const auto data = find_section(*file, "data");
  const std::string expected = format_of(sample_rate);
  if (!format || !data || file->descriptor.read_at(format->offset, expected.size()) != expected) {
    throw Error("不是 16 kHz 单声道的 WAV 文件");
  }
  file_ = std::move(file->descriptor);
  data_offset_ = data->offset;
  sample_count_ = std::min<uint64_t>(data->size, file->size - data->offset) / sizeof(Sample);
}

std::vector<Sample> WavReader::samples(Chunk chunk) const {
  const std::string bytes = read(chunk.first * sizeof(Sample), chunk.count * sizeof(Sample));
  std::vector<Sample> samples(chunk.count);
  bytes.copy(reinterpret_cast<char*>(samples.data()), bytes.size());
  return samples;
}

ByteSource WavReader::excerpt(Chunk chunk) const {
  const ByteSource data{chunk.count * sizeof(Sample), [this, chunk](uint64_t offset, size_t count) {
                          return read(chunk.first * sizeof(Sample) + offset, count);
                        }};
  return ByteSource::joined({ByteSource::of(wav_header(data.size)), data});
}

std::string WavReader::read(uint64_t offset, size_t count) const {
  std::string bytes = file_.read_at(data_offset_ + offset, count);
  if (bytes.size() < count) throw damaged_audio_error();
  return bytes;
}

}  // namespace vorlane::speech
