#include "speech/audio/chunks.h"
#include "speech/audio/decoder.h"
#include "speech/speech_fixture.h"

namespace vorlane::test {
namespace {

using speech::sample_rate;

class Audio : public testing::Test {
 protected:
  speech::WavReader decode(const Path& file, const CancelFlag& cancel = {}) const {
    speech::decode_audio(file, at("out.wav"), cancel, [](double) {});
    return speech::WavReader(at("out.wav"));
  }

  Path at(const std::string& name) const { return folder.path() / name; }
  std::string tone(const std::string& name, double seconds, const std::vector<std::string>& options = {}) const {
    return platform::read_file(write_audio(at(name), low_tone, seconds, options)).value();
  }

  TempFolder folder;
};

/// Of the second that begins there.
int hertz_at(const speech::WavReader& audio, size_t second) {
  const auto samples = audio.samples({second * sample_rate, sample_rate});
  int rises = 0;
  for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return rises;
}

TEST_F(Audio, EveryFormatKeepsItsLengthAndItsPitch) {
  const std::pair<const char*, const char*> formats[] = {
      {"a.mp3", "libmp3lame"}, {"a.m4a", "aac"},      {"a.aac", "aac"},           {"a.flac", "flac"},
      {"a.ogg", "libvorbis"},  {"a.webm", "libopus"}, {"a.opus", "libopus"},      {"a.mka", "flac"},
      {"a.wav", "pcm_s24le"},  {"a.wav", "adpcm_ms"}, {"a.wav", "adpcm_ima_wav"},
  };
  for (const auto& [name, codec] : formats) {
    // The extension is no help: addresses lie about it.
    const auto audio = decode(folder.write("100%d.bin", tone(name, 3, {"-c:a", codec})));
    EXPECT_NEAR(speech::seconds_of(audio.sample_count()), 3, 0.06) << name << ' ' << codec;
    EXPECT_NEAR(hertz_at(audio, 1), 440, 2) << name << ' ' << codec;
  }
}

TEST_F(Audio, AnAdvertOfAnotherKindInTheMiddleIsDecodedToo) {
  const std::string episode = tone("episode.mp3", 3);
  const auto audio =
      decode(folder.write("all.mp3", episode + tone("ad.mp3", 3, {"-ar", "22050", "-ac", "1"}) + episode));
  EXPECT_NEAR(speech::seconds_of(audio.sample_count()), 9, 0.3);
  for (const size_t second : {1, 4, 7}) EXPECT_NEAR(hertz_at(audio, second), 440, 2) << second;
}

TEST_F(Audio, WhatIsNotWholeAudioGetsAClearError) {
  const auto half_of = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
  const std::string not_audio = "这个文件不是音频，或者格式不受支持";
  const Path secret = write_audio(at("secret.mp3"), low_tone, 1);
  StandIn outside;
  const std::pair<std::string, std::string> cases[] = {
      {"", "音频文件是空的"},
      {speech::wav_header(0), "音频文件是空的"},
      {std::string(5000, 'x'), not_audio},
      {half_of(tone("a.mp3", 6)), "音频文件不完整"},
      {half_of(tone("a.wav", 6)), "音频文件不完整"},
      {half_of(tone("a.flac", 6)), "音频文件不完整"},
      {half_of(tone("a.webm", 6)), "音频文件不完整"},
      {half_of(tone("a.m4a", 6, {"-movflags", "faststart"})), "音频文件不完整"},
      {"ffconcat version 1.0\nfile secret.mp3\n", not_audio},
      {fmt::format("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n{}\n#EXTINF:1,\n{}\n#EXT-X-ENDLIST\n",
                   secret.native(), outside.address("/a.mp3")),
       not_audio},
  };
  for (const auto& [bytes, error] : cases) {
    EXPECT_EQ(error_of([&] { decode(folder.write("bad.mp3", bytes)); }), error) << bytes.substr(0, 12);
  }
  EXPECT_THAT(outside.requests(), IsEmpty());
  EXPECT_EQ(error_of([&] { decode(secret, CancelFlag::after(0s)); }), "已取消");
}

TEST_F(Audio, ChunksEndInPausesAndLeaveNeitherGapsNorCrumbs) {
  const auto audio =
      decode(write_audio(at("a.wav"), "sin(2*PI*440*t)*not(between(t,17,17.4)+between(t,35,35.4))", 55.4));
  const auto chunks = speech::cut_into_chunks(audio, 20s);
  ASSERT_EQ(chunks.size(), 4U);
  EXPECT_NEAR(chunks[0].end(), 17.2, 0.15);
  EXPECT_NEAR(chunks[1].end(), 35.2, 0.15);
  size_t covered = 0;
  for (const speech::Chunk chunk : chunks) {
    EXPECT_EQ(chunk.first, covered);
    EXPECT_THAT(speech::seconds_of(chunk.count), testing::AllOf(testing::Ge(0.5), testing::Le(20)));
    covered += chunk.count;
  }
  EXPECT_EQ(covered, audio.sample_count());
}

}  // namespace

}  // namespace vorlane::test
