#include "speech/cloud/protocol.h"

#include <fmt/ranges.h>

#include "base/json.h"
#include "base/text.h"
#include "base/utf8.h"
#include "net/retrying_get.h"

namespace vorlane::speech {

std::string quote_service(std::string_view said, const std::string& key) {
  const std::string safe = key.empty() ? std::string(said) : replace_all(said, key, "***");
  return std::string(first_characters(fmt::to_string(fmt::join(split_words(to_valid_utf8(safe)), " ")), 200));
}

std::string complaint_in(const std::string& body) {
  const Json reply = try_parse_json(body).value_or(Json());
  for (const auto& message : {text_at(reply, "error", "message"), text_at(reply, "error"), text_at(reply, "message")}) {
    if (message) return *message;
  }
  return body;
}

void throw_refusal(int status, const std::string& detail) {
  if (status == 401 || status == 403) throw Error("识别服务拒绝了请求：Key 无效或没有权限（{}）", detail);
  const Error failure("识别服务出错（{}）：{}", status, detail);
  if (net::is_passing_failure(status)) throw PassingFailure(failure.what());
  throw failure;
}

}  // namespace vorlane::speech
