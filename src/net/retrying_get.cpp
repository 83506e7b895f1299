#include "net/retrying_get.h"

#include "base/json.h"
#include "base/text_encoding.h"

namespace vorlane::net {
namespace {

constexpr int attempts = 3;

std::optional<Response> get_without_proxy(const Network& network, const Request& request) {
  try {
    Response response = network.direct_http_client().send(request);
    if (!response.ok()) return std::nullopt;
    return response;
  } catch (const NetworkError&) {
    return std::nullopt;  // The failure through the proxy is the one worth reporting.
  }
}

}  // namespace

Response get_with_retries(const Network& network, const std::string& address, const CancelFlag& cancel) {
  const Request request{.url = address, .cancel = cancel};
  std::string last_error;
  bool refused = false;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (attempt > 0) cancel.sleep_for(network.options().retry_step * (2 * attempt * attempt + 1));
    try {
      Response response = network.http_client().send(request);
      if (response.ok()) return response;
      last_error = fmt::format("请求失败（{}）：{}", response.status(), address);
      refused = false;
      if (!is_passing_failure(response.status())) break;
    } catch (const NetworkError& failure) {
      last_error = network_error_message(failure);
      refused = is_connection_refused(failure.cause());
      if (failure.kind() == NetworkError::Kind::unsendable) break;
    }
  }
  // The system proxy may name a local proxy program that is not running.
  if (refused && network.configured_proxy().empty()) {
    if (auto response = get_without_proxy(network, request)) return std::move(*response);
  }
  throw Error(last_error);
}

std::string http_get_text(const Network& network, const std::string& address, const CancelFlag& cancel) {
  return get_with_retries(network, address, cancel).text();
}

std::string http_get_decoded_text(const Network& network, const std::string& address, const CancelFlag& cancel) {
  Response response = get_with_retries(network, address, cancel);
  const std::string charset = charset_of_content_type(response.header("Content-Type").value_or(""));
  return decode_text(response.bytes(), charset);
}

Json http_get_json(const Network& network, const std::string& address, const CancelFlag& cancel) {
  return get_with_retries(network, address, cancel).json();
}

}  // namespace vorlane::net
