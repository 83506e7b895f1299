#include "speech/cloud/openai.h"

#include "base/json_reader.h"
#include "base/text.h"
#include "net/complaints.h"
#include "speech/language.h"

namespace vorlane::speech {
namespace {

std::vector<Segment> segments_in(const Json& reply, double duration) {
  std::vector<Segment> segments;
  for (const Json& segment : elements_at(reply, "segments")) {
    segments.push_back({read_member<double>(segment, "start"), read_member<double>(segment, "end"),
                        read_member<std::string>(segment, "text")});
  }
  if (segments.empty()) segments.push_back({0, duration, read_member<std::string>(reply, "text")});
  return segments;
}

}  // namespace

net::Request OpenAiProtocol::request(const Recognition& task, Chunk chunk) const {
  net::Request request{
      .method = net::Method::post,
      .url = service_.address("/audio/transcriptions"),
      .form = {{"model", service_.model}},
  };
  if (!key_.empty()) request.headers.push_back({"Authorization", "Bearer " + key_});
  // Only Whisper models give times; others refuse to be asked for them.
  if (contains(to_ascii_lower(service_.model), "whisper")) request.form.push_back({"response_format", "verbose_json"});
  if (task.language != any_language) request.form.push_back({"language", task.language});
  if (!task.context.prompt.empty()) request.form.push_back({"prompt", task.context.prompt});
  request.form.push_back({"file", net::FormFile{"audio.wav", "audio/wav", task.audio.excerpt(chunk)}});
  return request;
}

std::vector<Segment> OpenAiProtocol::read(net::Response& response, double duration) const {
  const std::string body = response.text();
  if (!response.ok()) throw_refusal(response.status(), quote_service(net::complaint_in(body).value_or(body), key_));

  const bool is_deepseek = service_.protocol == "deepseek";
  const Json reply = try_parse_json(body).value_or(Json());
  if (!json_at(reply, "error").is_null()) {
    const std::string detail = quote_service(net::complaint_in(body).value_or(body), key_);
    if (is_deepseek) throw Error("DeepSeek 识别失败：{}", detail);
    throw_refusal(response.status(), detail);
  }
  try {
    return segments_in(reply, duration);
  } catch (const Error&) {
    throw Error(is_deepseek ? "DeepSeek 返回了无法解析的结果" : "识别服务返回了无法解析的结果");
  }
}

}  // namespace vorlane::speech
