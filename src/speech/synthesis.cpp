#include "speech/synthesis.h"

#include "base/base64.h"
#include "base/json.h"
#include "base/text.h"
#include "base/utf8.h"
#include "core/api_keys.h"
#include "manifest/addresses.h"
#include "manifest/configuration.h"
#include "net/network_error.h"
#include "speech/cloud/doubao.h"

namespace vorlane::speech {
namespace {

constexpr size_t most_characters = 1000;
constexpr uint32_t voice_rate = 24'000;
constexpr const char* stock_voices = "seed-tts-2.0";

std::string request_synthesis(AppState& app, net::Headers headers, std::string_view text, const std::string& voice) {
  const OrderedJson audio = {{"format", "pcm"}, {"sample_rate", voice_rate}};
  const OrderedJson body = {
      {"user", {{"uid", manifest::package_name}}},
      {"req_params", {{"text", text}, {"speaker", voice}, {"audio_params", audio}}},
  };
  try {
    net::Response response = app.network.http_client().send({
        .method = net::Method::post,
        .url = std::string(manifest::doubao_synthesis),
        .headers = std::move(headers),
        .body = json_text(body),
        .cancel = app.tasks.stopping(),
    });
    if (!response.ok()) throw Error("豆包语音合成返回 HTTP {}（检查 Key 与音色）", response.status());
    return response.text();
  } catch (const net::NetworkError&) {
    throw Error("连不上豆包语音服务");
  }
}

std::string samples_in(const Json& piece) {
  try {
    return decode_base64(text_at(piece, "data").value_or(""));
  } catch (const Error&) {
    throw damaged_audio_error();
  }
}

/// The reply is a JSON object a line: pieces of audio, and then the closing code.
std::string read_samples(std::string_view reply, const std::string& key) {
  std::string samples;
  bool is_closed = false;
  for (const auto line : split_lines(reply)) {
    if (trim(line).empty()) continue;
    const Json piece = try_parse_json(line).value_or(Json());
    const auto code = number_at(piece, "code");
    if (!code) throw Error("豆包返回了无法解析的音频");
    is_closed = code == doubao_success;
    if (!is_closed && code != 0) {
      const std::string message = quote_service(text_at(piece, "message").value_or(""), key);
      throw Error("豆包拒绝了合成请求（{}）：{}", *code, message.empty() ? "检查 Key、模型和音色" : message);
    }
    samples += samples_in(piece);
    if (is_closed) break;
  }
  if (samples.empty()) throw Error("豆包没有返回音频");
  if (!is_closed || samples.size() % sizeof(Sample) != 0) throw damaged_audio_error();
  return samples;
}

}  // namespace

std::string tts_speak(AppState& app, const std::string& text, const std::string& voice,
                      const std::optional<std::string>& resource) {
  const auto words = trim(text);
  if (words.empty() || count_characters(words) > most_characters) throw Error("每次朗读 1–1000 个字");
  const std::string key = first_key(app, {"tts.doubao", "asr.doubao"});
  if (key.empty()) throw Error("请先在设置里填写豆包语音的 API Key");

  const auto headers = doubao_headers(key, resource.value_or("").empty() ? stock_voices : *resource);
  const std::string samples = read_samples(request_synthesis(app, headers, words, voice), key);
  return encode_base64(wav_header(samples.size(), voice_rate) + samples);
}

}  // namespace vorlane::speech
