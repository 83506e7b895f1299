#pragma once

#include "base/text.h"
#include "platform/run_process.h"
#include "transcripts/transcripts_fixture.h"

namespace vorlane::test {

inline constexpr const char* low_tone = "sin(2*PI*440*t)/2";

/// Encodes 44.1 kHz stereo in the format that the extension and the options name. `wave` is a formula of `t`.
inline Path write_audio(const Path& file, const std::string& wave, double seconds,
                        std::vector<std::string> options = {}) {
  const auto source = fmt::format("aevalsrc='{}':s=44100:d={}", wave, seconds);
  options.insert(options.begin(), {"-v", "error", "-y", "-f", "lavfi", "-i", source, "-ac", "2"});
  options.push_back(file);
  const auto result = platform::run_process({"/usr/bin/ffmpeg", options});
  EXPECT_TRUE(result.succeeded()) << result.errors;
  return file;
}

class SpeechTest : public TranscriptsTest {
 protected:
  SpeechTest() { setup.launch.program = PRODUCT; }

  /// The episode "e", whose address serves this file.
  void plant_audio(const Path& file) {
    outside.serve("cdn.example/episode", platform::read_file(file).value());
    plant({.guid = "guid", .title = "Tones", .audio_url = "https://cdn.example/episode"});
  }
  void plant_audio(const std::string& wave = low_tone, double seconds = 12) {
    plant_audio(write_audio(home.path() / "episode.wav", wave, seconds));
  }

  void plant_tone_model() { home.write(data_dir() / "models/ggml-base-q5_1.bin", tone_model); }

  /// A script in the worker's place. It has to come before the application's first use.
  void plant_worker(const std::string& script) {
    setup.launch.program = home.write_script("program/vorlane", script);
    plant_tone_model();
  }

  static Json job(const std::string& model = "base", const Json& cloud = nullptr) {
    return {{"episodeId", "e"}, {"model", model}, {"language", "auto"}, {"cloud", cloud}};
  }

  /// Cancels the job once the condition holds, and sees that it ends as it should.
  void expect_cancellable(const Json& arguments, const std::function<bool()>& is_under_way) {
    auto running = start_call("transcribe", arguments);
    EXPECT_TRUE(eventually(is_under_way));
    call("cancel_job", {{"id", "e"}});
    EXPECT_EQ(error_of([&] { running.get(); }), "已取消");
    EXPECT_THAT(work_folders(), IsEmpty());
  }

  void set_key(const char* entry, const char* key) { call("set_api_key", {{"provider", entry}, {"key", key}}); }
  std::vector<std::string> work_folders() const { return names_in(data_dir() / "work"); }

  /// One member of each `asr` event of that stage.
  std::vector<Json> told(const char* stage, const char* member) const {
    std::vector<Json> values;
    for (const Json& event : desktop.events("asr")) {
      if (event.at("stage") == stage) values.push_back(event.at(member));
    }
    return values;
  }

  const std::string tone_model = platform::read_file(TONE_MODEL).value();
};

}  // namespace vorlane::test
