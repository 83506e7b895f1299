#include "base/digest.h"
#include "speech/speech_fixture.h"

namespace vorlane::test {
namespace {

constexpr const char* facts_route = "api.github.com/repos/CrispStrobe/CrispASR/releases/tags/v0.8.29";
constexpr const char* archive_route =
    "github.com/CrispStrobe/CrispASR/releases/download/v0.8.29/crispasr-linux-x86_64.tar.gz";

constexpr const char* working_tool = R"(echo "$*" >"$HOME/arguments"
while [ "$1" != -of ]; do shift; done
echo 'crispasr: progress =  40% (2/5 slices)' >&2
echo '{"transcription":[{"text":"你好世界。今天很好。","offsets":{"from":2000,"to":10000}}]}' >"$2.json")";

class Qwen3 : public SpeechTest {
 protected:
  Qwen3() {
    setup.launch.program = home.path() / "program/vorlane";
    home.write(data_dir() / "models/qwen3-asr-0.6b-q8_0.gguf", "GGUF");
    plant_audio();
  }

  /// Publishes a release whose tool is this script.
  void publish(const std::string& script, const std::string& link_target = "libggml.so.1") {
    home.write_script("release/crispasr-linux-x86_64/crispasr", script);
    home.write("release/crispasr-linux-x86_64/libggml.so.1", "library");
    const auto commands = "ln -sfn " + link_target + " crispasr-linux-x86_64/libggml.so; tar -czf ../release.tgz *";
    platform::run_process({"/bin/sh", {"-ec", commands}, home.environment(), home.path() / "release"});
    const std::string archive = platform::read_file(home.path() / "release.tgz").value();
    outside.serve(archive_route, archive);
    publish_digest("sha256:" + sha256_hex(archive));
  }

  void publish_digest(const Json& digest) {
    const Json other = {{"name", "crispasr-windows-x86_64-cpu.zip"}, {"digest", "sha256:00"}};
    const Json ours = {{"name", "crispasr-linux-x86_64.tar.gz"}, {"digest", digest}};
    outside.serve(facts_route, json_text(Json{{"assets", {other, ours}}}));
  }

  std::optional<std::string> tool_arguments() const { return platform::read_file(home.path() / "arguments"); }
  Path tool_folder() const { return data_dir() / "bin/crispasr-v0.8.29"; }
};

TEST_F(Qwen3, TheToolIsInstalledOnceAndToldToFetchNothing) {
  publish(working_tool);
  home.write("program/vcrt/runtime.so", "runtime");
  call("set_blob", {{"episodeId", "e"}, {"kind", "ctx"}, {"data", R"({"terms":[{"src":"REM"},{"src":"沃澜"}]})"}});
  call("transcribe", job("qwen3-asr"));
  const Json transcript = call("transcribe", job("qwen3-asr"));

  EXPECT_EQ(segments_of(transcript), (Segments{{2, 6, "你好世界。"}, {6, 10, "今天很好。"}}));
  EXPECT_EQ(transcript["source"], "whisper");
  EXPECT_EQ(transcript["language"], "zh");
  EXPECT_EQ(parse_json(blob("asr-meta").value()), (Json{{"model", "qwen3-asr"}, {"source", "qwen3"}}));
  EXPECT_THAT(told("segment", "progress"), testing::Each(0.4));
  EXPECT_THAT(told("download", "message"), testing::Contains("正在准备 Qwen3-ASR 识别程序"));
  EXPECT_THAT(tool_arguments().value(),
              testing::AllOf(HasSubstr("--lid-backend off"), HasSubstr("--hotwords REM,沃澜")));
  EXPECT_EQ(outside.requests(archive_route).size(), 1U);
  EXPECT_THAT(names_in(tool_folder()), ElementsAre("crispasr", "libggml.so", "libggml.so.1", "runtime.so"));
}

TEST_F(Qwen3, AReleaseThatIsNotProvenSoundIsNeverRun) {
  publish(working_tool);
  publish_digest("sha256:" + sha256_hex("another"));
  EXPECT_EQ(rejection("transcribe", job("qwen3-asr")), "下载失败（SHA-256 校验不通过）");
  publish_digest(nullptr);
  EXPECT_EQ(rejection("transcribe", job("qwen3-asr")), "校验清单里没有 crispasr-linux-x86_64.tar.gz");
  publish(working_tool, "../..");
  EXPECT_THAT(rejection("transcribe", job("qwen3-asr")), StartsWith("无法解压识别程序："));

  EXPECT_EQ(tool_arguments(), std::nullopt);
  EXPECT_FALSE(platform::is_folder(tool_folder()));
  EXPECT_THAT(work_folders(), IsEmpty());
}

TEST_F(Qwen3, AToolThatFailsOrHangsEndsOnlyTheJob) {
  home.write_script(tool_folder() / "crispasr", "echo bad model >&2; exit 3");
  EXPECT_EQ(rejection("transcribe", job("qwen3-asr")), "识别程序意外退出（3）：bad model");
  home.write_script(tool_folder() / "crispasr", "true");
  EXPECT_EQ(rejection("transcribe", job("qwen3-asr")), "识别程序返回了无法解析的结果");
  home.write_script(tool_folder() / "crispasr", R"(touch "$HOME/arguments"; sleep 600)");
  expect_cancellable(job("qwen3-asr"), [&] { return tool_arguments().has_value(); });
}

}  // namespace

}  // namespace vorlane::test
