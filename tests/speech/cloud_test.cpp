#include <atomic>
#include <cmath>

#include "base/base64.h"
#include "speech/audio/wav.h"
#include "speech/cloud/service.h"
#include "speech/speech_fixture.h"

namespace vorlane::test {
namespace {

constexpr const char* openai = "asr.example/v1/audio/transcriptions";
constexpr const char* doubao = "asr.example/v1/auc/bigmodel/recognize/flash";
constexpr const char* synthesis = "openspeech.bytedance.com/api/v3/tts/unidirectional";

/// With pauses that make chunks of about 9, 8 and 5 seconds, when none may exceed 10.
constexpr const char* three_phrases = "sin(2*PI*440*t)*not(between(t,8.85,9.11)+between(t,16.85,17.11))";

class Cloud : public SpeechTest {
 protected:
  Cloud() { set_key("asr.service", "sk-secret"); }

  static Json cloud_job(const char* protocol, const char* model = "model", bool needs_key = true) {
    return job("base", {{"id", "service"},
                        {"protocol", protocol},
                        {"baseUrl", "https://asr.example/v1/"},
                        {"model", model},
                        {"chunkSecs", 10},
                        {"needsKey", needs_key}});
  }
};

std::string form_field(const net::ServerRequest& request, const std::string& name) {
  const std::string boundary = "\r\n--" + std::string(split(request.header("Content-Type").value(), '=').back());
  const size_t head = request.body.find(fmt::format("; name=\"{}\"", name));
  if (head == std::string::npos) return "(absent)";
  const size_t start = request.body.find("\r\n\r\n", head) + 4;
  return request.body.substr(start, request.body.find(boundary, start) - start);
}

long seconds_in(const std::string& wav) {
  EXPECT_EQ(wav.substr(0, 44), speech::wav_header(wav.size() - 44));
  return std::lround(speech::seconds_of(wav.size() / 2));
}

auto is_segment(double start, double end, const char* text) {
  return testing::FieldsAre(testing::DoubleNear(start, 0.05), testing::DoubleNear(end, 0.05), text);
}

TEST_F(Cloud, ChunksGoTogetherAndComeBackInOrderWithTheirOffsets) {
  plant_audio(three_phrases, 22);
  outside.on(openai, [&](const net::ServerRequest& request) {
    const long seconds = seconds_in(form_field(request, "file"));
    if (seconds == 9) {
      EXPECT_TRUE(eventually([&] { return outside.requests(openai).size() == 3; }));
    }
    const Json segment = {{"start", 1}, {"end", 7}, {"text", fmt::format(" It lasts {}.", seconds)}};
    return net::ServerResponse{.body = json_text(Json{{"text", "all"}, {"segments", {segment}}})};
  });
  const Json transcript = call("transcribe", cloud_job("openai", "whisper-1"));

  EXPECT_THAT(segments_of(transcript), ElementsAre(is_segment(1, 7, "It lasts 9."), is_segment(10, 16, "It lasts 8."),
                                                   is_segment(18, 22, "It lasts 5.")));
  EXPECT_EQ(transcript["source"], "cloud");
  EXPECT_EQ(parse_json(blob("asr-meta").value()), (Json{{"model", "whisper-1"}, {"source", "cloud"}}));
  EXPECT_THAT(told("transcribe", "message"), testing::Each("云端识别中"));
  const auto request = outside.requests(openai).front();
  EXPECT_EQ(request.header("Authorization"), "Bearer sk-secret");
  EXPECT_EQ(form_field(request, "model"), "whisper-1");
  EXPECT_EQ(form_field(request, "response_format"), "verbose_json");
  EXPECT_EQ(form_field(request, "prompt"), "Tones.");
  EXPECT_EQ(form_field(request, "language"), "(absent)");
}

TEST_F(Cloud, PassingFailuresAreRetriedAndPlainTextIsSpreadOverItsChunk) {
  plant_audio(low_tone, 8);
  outside.on(openai, [&](const auto&) {
    const int statuses[] = {429, 503, 200};
    return net::ServerResponse{statuses[outside.requests(openai).size() - 1], {}, R"({"text":"One two. Six ten."})"};
  });
  EXPECT_EQ(segments_of(call("transcribe", cloud_job("openai"))), (Segments{{0, 4, "One two."}, {4, 8, "Six ten."}}));
  EXPECT_EQ(form_field(outside.requests(openai).back(), "response_format"), "(absent)");
}

TEST_F(Cloud, OneChunkThatFailsForGoodFailsTheJobAndDropsTheOthers) {
  plant_audio(three_phrases, 22);
  const std::tuple<int, const char*, const char*> cases[] = {
      {401, R"({"error":{"message":"bad key sk-secret"}})", "识别服务拒绝了请求：Key 无效或没有权限（bad key ***）"},
      {500, "it\nbroke", "识别服务出错（500）：it broke"},
      {200, R"({"error":"no credit"})", "识别服务出错（200）：no credit"},
      {200, "{}", "识别服务返回了无法解析的结果"},
  };
  for (const auto& [status, body, error] : cases) {
    outside.on(openai, [this, failure = std::pair(status, body)](const net::ServerRequest& request) {
      const long seconds = seconds_in(form_field(request, "file"));
      if (seconds == 5) outside.hang();
      if (seconds == 8) return net::ServerResponse{failure.first, {}, failure.second};
      return net::ServerResponse{.body = R"({"text":"Fine."})"};
    });
    EXPECT_EQ(rejection("transcribe", cloud_job("openai")), error);
    EXPECT_EQ(stored(), nullptr);
  }

  set_key("asr.service", "e");  // a placeholder, for a server that needs no key
  outside.serve(openai, "model not loaded", 400);
  EXPECT_EQ(rejection("transcribe", cloud_job("openai")), "识别服务出错（400）：model not loaded");

  Json unreachable = cloud_job("openai");
  unreachable["cloud"]["baseUrl"] = dead_address;
  EXPECT_THAT(rejection("transcribe", unreachable), StartsWith("连接识别服务失败："));
}

TEST_F(Cloud, OnlyAFewRequestsRunAtATimeAndCancellingDropsThem) {
  plant_audio(low_tone, 60);
  outside.on(openai, [&](const auto&) -> net::ServerResponse { outside.hang(); });
  expect_cancellable(cloud_job("openai"), [&] { return outside.requests(openai).size() >= 3; });
  EXPECT_EQ(outside.requests(openai).size(), 3U);
}

TEST_F(Cloud, KeysComeFromTheServicesOwnEntryOrDeepSeeks) {
  plant_audio(low_tone, 3);
  outside.serve(openai, R"({"text":"Hello."})");
  set_key("asr.service", "");
  set_key("deepseek", "sk-chat");
  EXPECT_EQ(rejection("transcribe", cloud_job("openai")), "请先在设置里填写这个识别服务的 API Key");
  call("transcribe", cloud_job("openai", "model", false));
  EXPECT_EQ(outside.requests(openai).back().header("Authorization"), std::nullopt);
  call("transcribe", cloud_job("deepseek"));
  EXPECT_EQ(outside.requests(openai).back().header("Authorization"), "Bearer sk-chat");
}

TEST_F(Cloud, DoubaoGetsBase64AndAnswersInItsHeaders) {
  plant_audio(three_phrases, 22);
  call("set_blob", {{"episodeId", "e"}, {"kind", "ctx"}, {"data", R"({"terms":[{"src":"沃澜"}]})"}});
  std::atomic<bool> is_busy = true;
  outside.on(doubao, [&](const net::ServerRequest& request) -> net::ServerResponse {
    const long seconds = seconds_in(decode_base64(text_at(parse_json(request.body), "audio", "data").value()));
    if (seconds == 9) return {200, {{"X-Api-Status-Code", "20000003"}}, "{}"};
    if (is_busy.exchange(false)) return {200, {{"X-Api-Status-Code", "55000031"}}, "{}"};
    const Json utterance = {{"text", fmt::format("有{}秒。", seconds)}, {"start_time", 500}, {"end_time", 2500}};
    return {200, {{"X-Api-Status-Code", "20000000"}}, json_text(Json{{"result", {{"utterances", {utterance}}}}})};
  });
  Json arguments = cloud_job("doubao", "bigmodel");
  arguments["language"] = "zh";
  EXPECT_THAT(segments_of(call("transcribe", arguments)),
              ElementsAre(is_segment(9.5, 11.5, "有8秒。"), is_segment(17.5, 19.5, "有5秒。")));

  const auto request = outside.requests(doubao).front();
  const Json body = parse_json(request.body);
  EXPECT_EQ(request.header("X-Api-Key"), "sk-secret");
  EXPECT_EQ(request.header("X-Api-Resource-Id"), "volc.bigasr.auc_turbo");
  EXPECT_EQ(text_at(body, "audio", "language"), "zh-CN");
  EXPECT_EQ(text_at(body, "request", "corpus", "context"), R"({"hotwords":[{"word":"沃澜"}]})");

  outside.serve(doubao, "{}", 200, {{"X-Api-Status-Code", "45000151"}, {"X-Api-Message", "bad format"}});
  EXPECT_EQ(rejection("transcribe", arguments), "豆包识别失败（45000151）：bad format");
}

TEST(CloudAsr, ChunksStayWithinTheServicesLengthAnd25Megabytes) {
  const auto longest = [](const char* protocol, std::optional<double> seconds) {
    return speech::CloudAsr{.protocol = protocol, .chunk_secs = seconds}.longest_chunk().count();
  };
  EXPECT_EQ(longest("openai", std::nullopt), 20);
  EXPECT_EQ(longest("doubao", 0), 300);
  EXPECT_LT(longest("openai", 1e30) * 32'000, 24'900'000);
  EXPECT_LT(longest("doubao", 3600) * 32'000 * 4 / 3, 24'900'000);
}

TEST_F(Cloud, SynthesisAnswersAWavFileOrSaysWhyNot) {
  const auto speak = [](const std::string& text) { return Json{{"text", text}, {"voice", "vivi"}}; };
  EXPECT_EQ(rejection("tts_speak", speak("你好")), "请先在设置里填写豆包语音的 API Key");
  set_key("asr.doubao", "shared-key");
  EXPECT_EQ(rejection("tts_speak", speak(" ")), "每次朗读 1–1000 个字");
  EXPECT_EQ(rejection("tts_speak", speak(std::string(1001, 'a'))), "每次朗读 1–1000 个字");

  const std::string piece = R"({"code":0,"data":"YWJj"})"
                            "\n";
  const std::string closing = R"({"code":20000000,"data":null})";
  outside.serve(synthesis, piece + piece + closing);
  const Json wav = call("tts_speak", speak(replace_all(std::string(1000, 'a'), "a", "字")));
  EXPECT_EQ(decode_base64(wav.get<std::string>()), speech::wav_header(6, 24'000) + "abcabc");
  const auto request = outside.requests(synthesis).back();
  EXPECT_EQ(request.header("X-Api-Key"), "shared-key");
  EXPECT_EQ(request.header("X-Api-Resource-Id"), "seed-tts-2.0");
  EXPECT_EQ(text_at(parse_json(request.body), "req_params", "speaker"), "vivi");

  const std::tuple<int, std::string, const char*> failures[] = {
      {403, "", "豆包语音合成返回 HTTP 403（检查 Key 与音色）"},
      {200, "<html>", "豆包返回了无法解析的音频"},
      {200, piece + R"({"code":45000000,"message":"no voice"})", "豆包拒绝了合成请求（45000000）：no voice"},
      {200, R"({"code":0,"data":"?"})", "音频数据损坏"},
      {200, piece + piece, "音频数据损坏"},
      {200, closing, "豆包没有返回音频"},
  };
  for (const auto& [status, body, error] : failures) {
    outside.serve(synthesis, body, status);
    EXPECT_EQ(rejection("tts_speak", speak("你好")), error);
  }
}

}  // namespace

}  // namespace vorlane::test
