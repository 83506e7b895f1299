#include "speech/cloud/doubao.h"

#include <unicode/locid.h>

#include "base/json_reader.h"
#include "base/random.h"
#include "base/text.h"
#include "manifest/configuration.h"
#include "net/complaints.h"
#include "speech/language.h"

namespace vorlane::speech {
namespace {

constexpr int silence = 20'000'003;

/// Such codes stand for a fault or an overload of the service itself.
bool is_server_fault(int code) {
  return code / 1'000'000 == 55;
}

/// The service wants a region too: "en-US" for "en".
std::string with_region(const std::string& language) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(language, status);
  locale.addLikelySubtags(status);
  return fmt::format("{}-{}", locale.getLanguage(), locale.getCountry());
}

OrderedJson options_for(const std::string& model, const RecognitionContext& context) {
  OrderedJson options = {{"model_name", model}, {"enable_itn", true}, {"enable_punc", true}, {"show_utterances", true}};
  if (context.hot_words.empty()) return options;
  OrderedJson corpus;
  for (const std::string& word : context.hot_words) corpus["hotwords"].push_back({{"word", word}});
  options["corpus"]["context"] = json_text(corpus);
  return options;
}

std::vector<Segment> utterances_in(const Json& result, double duration) {
  std::vector<Segment> segments;
  for (const Json& utterance : elements_at(result, "utterances")) {
    segments.push_back({read_member<double>(utterance, "start_time") / 1000,
                        read_member<double>(utterance, "end_time") / 1000,
                        read_member<std::string>(utterance, "text")});
  }
  if (segments.empty()) segments.push_back({0, duration, read_member<std::string>(result, "text")});
  return segments;
}

}  // namespace

net::Headers doubao_headers(const std::string& key, const std::string& resource) {
  return {
      {"Content-Type", "application/json"},
      {"X-Api-Key", key},
      {"X-Api-Resource-Id", resource},
      {"X-Api-Request-Id", random_uuid()},
  };
}

net::Request DoubaoProtocol::request(const Recognition& task, Chunk chunk) const {
  OrderedJson body = {{"user", {{"uid", manifest::package_name}}},
                      {"request", options_for(service_.model, task.context)}};
  if (task.language != any_language) body["audio"]["language"] = with_region(task.language);
  // The audio is streamed into the place of this empty text, which is the last value of all.
  body["audio"]["data"] = "";
  const std::string text = json_text(body);
  const size_t place = text.rfind('"');

  net::Request request{
      .method = net::Method::post,
      .url = service_.address("/auc/bigmodel/recognize/flash"),
      .headers = doubao_headers(key_, "volc.bigasr.auc_turbo"),
      .streamed_body = ByteSource::joined({ByteSource::of(text.substr(0, place)), task.audio.excerpt(chunk).in_base64(),
                                           ByteSource::of(text.substr(place))}),
  };
  request.headers.push_back({"X-Api-Sequence", "-1"});
  return request;
}

std::vector<Segment> DoubaoProtocol::read(net::Response& response, double duration) const {
  const std::string body = response.text();
  const auto code = parse_number<int>(response.header("X-Api-Status-Code").value_or(""));
  const auto detail = [&] {
    return quote_service(response.header("X-Api-Message").value_or(net::complaint_in(body).value_or(body)), key_);
  };
  if (code == silence) return {};
  if (!response.ok()) throw_refusal(response.status(), detail());
  if (code && code != doubao_success) {
    const std::string failure = fmt::format("豆包识别失败（{}）：{}", *code, detail());
    if (is_server_fault(*code)) throw PassingFailure(failure);
    throw Error(failure);
  }
  try {
    return utterances_in(json_at(parse_json(body), "result"), duration);
  } catch (const Error&) {
    throw Error("豆包返回了无法解析的结果");
  }
}

}  // namespace vorlane::speech
