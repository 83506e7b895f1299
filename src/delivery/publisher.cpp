#include "delivery/publisher.h"

#include "delivery/signature.h"
#include "net/retrying_get.h"

namespace vorlane::delivery {

const std::string& Publisher::public_key() const {
  if (public_key_.empty()) throw Error("缺少更新公钥");
  return public_key_;
}

net::Response Publisher::get(const std::string& address, std::optional<Duration> time_limit) const {
  net::Response response =
      app_.network.http_client().send({.url = address, .time_limit = time_limit, .cancel = app_.tasks.stopping()});
  if (response.status() >= 400) throw Error("请求失败（{}）：{}", response.status(), address);
  return response;
}

std::string Publisher::fetch_signed(const std::string& address) const {
  const std::string& key = public_key();
  std::string document = get(address).bytes();
  verify_signed_payload(key, document, net::http_get_text(app_.network, address + ".sig", app_.tasks.stopping()));
  return document;
}

}  // namespace vorlane::delivery
