#include "speech/cloud/protocol.h"

#include "base/text.h"
#include "base/utf8.h"
#include "net/complaints.h"
#include "net/retrying_get.h"

namespace vorlane::speech {

std::string quote_service(std::string_view said, const std::string& key) {
  return std::string(first_characters(collapse_white_space(to_valid_utf8(net::without_key(said, key))), 200));
}

void throw_refusal(int status, const std::string& detail) {
  if (status == 401 || status == 403) throw Error("识别服务拒绝了请求：Key 无效或没有权限（{}）", detail);
  const std::string failure = fmt::format("识别服务出错（{}）：{}", status, detail);
  if (net::is_passing_failure(status)) throw PassingFailure(failure);
  throw Error(failure);
}

}  // namespace vorlane::speech
