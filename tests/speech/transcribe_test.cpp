#include "speech/context.h"
#include "speech/language.h"
#include "speech/speech_fixture.h"

namespace vorlane::test {
namespace {

using Transcribe = SpeechTest;
using testing::Contains;

constexpr const char* sharing = "/api/v1/transcripts";

TEST_F(Transcribe, TheRealWorkerHearsEachToneAtItsTime) {
  plant_tone_model();
  for (const char* name : {"episode.mp3", "episode.m4a"}) {
    plant_audio(write_audio(home.path() / name, "sin(2*PI*if(lt(t,30),440,1000)*t)/2", 45));
    const Json transcript = call("transcribe", job());
    EXPECT_EQ(segments_of(transcript), (Segments{{0, 5, "The tone is low."},
                                                 {5.02, 10, "Grüße from toy!"},
                                                 {30, 35, "The tone is high."},
                                                 {35.02, 40, "Grüße from toy!"}}))
        << name;
    EXPECT_EQ(transcript["source"], "whisper");
    EXPECT_EQ(transcript["language"], "de");
    EXPECT_EQ(stored(), transcript);
  }
  EXPECT_EQ(parse_json(blob("asr-meta").value()), (Json{{"model", "base"}, {"source", "whisper"}}));
  EXPECT_THAT(told("download", "message"), Contains("正在解码音频"));
  EXPECT_EQ(told("segment", "segment").at(2), (Json{{"start", 30.0}, {"end", 35.0}, {"text", "The tone is high."}}));
  EXPECT_EQ(
      desktop.events("asr").back(),
      (Json{{"episodeId", "e"}, {"stage", "done"}, {"progress", 1.0}, {"message", nullptr}, {"segment", nullptr}}));
  EXPECT_THAT(work_folders(), IsEmpty());
}

TEST_F(Transcribe, TheWorkerCountsOnAcrossItsOwnChunks) {
  plant_tone_model();
  plant_audio(write_audio(home.path() / "long.wav", "sin(2*PI*1000*t)*gt(t,595.1)", 610, {"-ar", "16000", "-ac", "1"}));
  const Segments segments = segments_of(call("transcribe", job()));
  ASSERT_EQ(segments.size(), 42U);
  EXPECT_THAT(segments[40], testing::FieldsAre(testing::DoubleNear(595, 0.05), testing::_, "The tone is high."));
}

TEST_F(Transcribe, TheWorkerReportsItsOwnFailuresAsALine) {
  const std::string wav = write_audio(home.path() / "a.wav", low_tone, 1, {"-ar", "16000", "-ac", "1"});
  const std::string broken_model = home.write("model.bin", "no model");
  const std::string cut_model = home.write("cut.bin", platform::read_file(TONE_MODEL)->substr(0, 1000));
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--asr-worker"}, "参数错误"},
      {{"--asr-worker", wav, TONE_MODEL, "auto", "", "more"}, "参数错误"},
      {{"--asr-worker", TONE_MODEL, TONE_MODEL, "auto", ""}, "不是 16 kHz 单声道的 WAV 文件"},
      {{"--asr-worker", wav, broken_model, "auto", ""}, "无法加载识别模型，请删除后重新下载"},
      {{"--asr-worker", wav, cut_model, "auto", ""}, "无法加载识别模型，请删除后重新下载"},
      {{"--asr-worker", wav, TONE_MODEL, "elvish", ""}, "不支持这种语言：elvish"},
  };
  for (const auto& [words, message] : cases) {
    const auto result = platform::run_process({PRODUCT, words, home.environment()});
    EXPECT_EQ(result.exit_code, 1);
    // A cut model may have begun to report progress.
    const std::string last_line = result.output.substr(result.output.rfind('\n', result.output.size() - 2) + 1);
    EXPECT_EQ(parse_json(last_line), (Json{{"type", "error"}, {"message", message}}));
  }
}

TEST_F(Transcribe, SpeechIsSplitCleanedSavedAndOffered) {
  plant_worker(R"(echo '{"type":"segment","start":0,"end":6,"text":"One two. Six ten."}'
echo '{"type":"segment","start":6,"end":7,"text":"[Music]"}'
echo '{"type":"segment","start":7,"end":8,"text":"And so"}'
echo '{"type":"segment","start":8,"end":9,"text":"it ends."}')");
  plant({.guid = "guid"});
  write_audio(home.write(data_dir() / "downloads/e.mp3", ""), low_tone, 1);
  outside.serve(sharing, R"({"action":"created"})");

  EXPECT_EQ(segments_of(call("transcribe", job())),
            (Segments{{0, 3, "One two."}, {3, 6, "Six ten."}, {7, 9, "And so it ends."}}));
  EXPECT_THAT(names_in(data_dir() / "downloads"), ElementsAre("e.mp3"));
  ASSERT_TRUE(eventually([&] { return !desktop.events("shared-upload").empty(); }));
  EXPECT_EQ(parse_json(outside.requests(sharing).back().body)["model"], "base");
}

TEST_F(Transcribe, ASharedTranscriptNeedsNeitherModelNorAudio) {
  plant({.guid = "guid"});
  outside.serve(sharing, R"({"source":"cloud","language":"en","segments":[[0,1,"Hello"]],"translation":null})");
  EXPECT_EQ(call("transcribe", job("none"))["source"], "shared:cloud");
  EXPECT_THAT(told("done", "progress"), ElementsAre(1.0));
}

TEST_F(Transcribe, RefusalsBeforeTheJobSendNoEvent) {
  EXPECT_EQ(rejection("transcribe", job()), "节目不存在");
  plant({});
  EXPECT_EQ(rejection("transcribe", job("file:" TONE_MODEL)), "未知模型");
  EXPECT_EQ(rejection("transcribe", job()), "请先下载识别模型");
  EXPECT_THAT(desktop.events("asr"), IsEmpty());
  plant_tone_model();
  EXPECT_EQ(rejection("transcribe", job()), "这集没有音频地址");
  EXPECT_THAT(told("error", "message"), ElementsAre("这集没有音频地址"));
}

TEST_F(Transcribe, AFailedJobLeavesTheEarlierTranscript) {
  plant_worker("");
  plant_audio();
  save("rss", 2, {{"zh", "[]"}});
  const Json earlier = stored();
  const std::string a_segment = R"(echo '{"type":"segment","start":0,"end":5,"text":"Half."}'; )";
  const std::pair<std::string, const char*> cases[] = {
      {a_segment + "echo out of memory >&2; kill -KILL $$", "识别程序意外退出（137）：out of memory"},
      {a_segment + R"(echo '{"type":"error","message":"坏了"}'; exit 1)", "坏了"},
      {R"(echo '{"type":"segment","start":0,"end":5,"text":"♪"}')", "没有识别出文字（可能是纯音乐或静音）"},
  };
  for (const auto& [script, error] : cases) {
    plant_worker(script);
    EXPECT_EQ(rejection("transcribe", job()), error);
    EXPECT_EQ(told("error", "message").back(), error);
    EXPECT_EQ(stored(), earlier);
    EXPECT_EQ(blob("zh"), "[]");
    EXPECT_THAT(work_folders(), IsEmpty());
  }
}

TEST_F(Transcribe, EveryStageCanBeCancelledAndRefusesASecondJob) {
  plant_worker(
      R"(echo $$ >"$HOME/worker"; echo '{"type":"segment","start":0,"end":5,"text":"Half."}'; exec sleep 600)");
  plant_audio();
  expect_cancellable(
      job(), [&] { return !told("segment", "segment").empty() && rejection("transcribe", job()) == "这一集正在转写"; });
  EXPECT_FALSE(platform::is_folder(Path("/proc") / trim(platform::read_file(home.path() / "worker").value())));
  EXPECT_THAT(told("error", "message"), ElementsAre("已取消"));

  for (const char* route : {"cdn.example/episode", sharing}) {
    const size_t before = outside.requests(route).size();
    outside.on(route, [&](const auto&) -> net::ServerResponse { outside.hang(); });
    expect_cancellable(job(), [&] { return outside.requests(route).size() > before; });
  }
  EXPECT_EQ(stored(), nullptr);
}

TEST_F(Transcribe, TheContextHoldsTheGlossaryAndTheNamesOfTheNotes) {
  Episode episode = plant({.title = "On sleep"});
  episode.notes = "<p>We ask Matt Walker of OpenAI about 《睡眠》.</p><p>See https://Example.com/AbC</p>";
  call("set_blob",
       {{"episodeId", "e"}, {"kind", "ctx"}, {"data", R"({"terms":[{"src":"REM,\u0000deep"},{"src":"openai"},7]})"}});

  const auto context = speech::recognition_context(state(), episode);
  EXPECT_THAT(context.hot_words, ElementsAre("REM deep", "openai", "Matt Walker", "睡眠"));
  EXPECT_EQ(context.prompt,
            "On sleep. We ask Matt Walker of OpenAI about 《睡眠》. See REM deep, openai, Matt Walker, 睡眠.");

  for (int i = 0; i < 5000; ++i) *episode.notes += fmt::format("睡 GPT{} ", i);
  EXPECT_LT(speech::recognition_context(state(), episode).prompt.size(), 620U);

  call("set_settings", {{"settings", {{"useShowNotes", false}}}});
  EXPECT_EQ(speech::recognition_context(state(), episode).prompt, "");
}

TEST(Language, IsToldByTheScriptWhereThatCan) {
  const std::pair<const char*, const char*> cases[] = {
      {"今天我们聊聊 OpenAI 的新模型。", "zh"},
      {"今日は睡眠について話します。", "ja"},
      {"오늘은 수면에 대해", "ko"},
      {"The word 睡眠 means sleep.", "auto"},
  };
  for (const auto& [text, language] : cases) EXPECT_EQ(speech::language_by_script({{0, 1, text}}), language);
}

}  // namespace

}  // namespace vorlane::test
