#include "net/network_error.h"

#include <algorithm>

#include "base/text.h"

namespace vorlane::net {

NetworkError::NetworkError(Kind kind, std::string host, std::string cause)
    : Error(host.empty() ? cause : host + ": " + cause),
      kind_(kind),
      host_(std::move(host)),
      cause_(std::move(cause)) {}

std::string network_error_message(const NetworkError& error) {
  const std::string& host = error.host();
  if (is_connection_refused(error.cause())) {
    return fmt::format(
        "连不上 {}：连接被拒绝。如果开着代理软件（如 Clash），请确认它在运行，或在 设置 › 通用 里填写代理地址", host);
  }
  if (error.kind() == NetworkError::Kind::time_out) return fmt::format("连接 {} 超时，请检查网络或代理", host);
  if (error.kind() == NetworkError::Kind::connection) {
    return fmt::format("连不上 {}：{}。请检查网络或代理设置", host, error.cause());
  }
  if (error.cause().empty()) return fmt::format("网络请求失败（{}）", host);
  return fmt::format("网络请求失败（{}）：{}", host, error.cause());
}

bool is_connection_refused(std::string_view text) {
  // The numbers are those of macOS, Linux and Windows.
  constexpr std::string_view signs[] = {"refused", "os error 61", "os error 111", "os error 10061", "连接被拒绝"};
  const std::string lower = to_lower(text);
  return std::ranges::any_of(signs, [&](std::string_view sign) { return contains(lower, sign); });
}

}  // namespace vorlane::net
