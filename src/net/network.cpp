#include "net/network.h"

namespace vorlane::net {

constexpr Duration system_proxy_age_limit = 30s;

Network::Network(NetworkOptions options, platform::Environment environment)
    : options_(std::move(options)),
      environment_(std::move(environment)),
      direct_client_(options_, Proxies{}),
      settings_({"", build_http_client("")}) {}

HttpClient Network::build_http_client(std::string_view proxy) const {
  return {options_, proxy.empty() ? Proxies::of_system(environment_) : Proxies::configured(proxy)};
}

void Network::apply_proxy_setting(std::string_view proxy) {
  proxy = trim(proxy);
  settings_.set({std::string(proxy), build_http_client(proxy)});
}

std::string Network::effective_proxy() {
  if (std::string proxy = configured_proxy(); !proxy.empty()) return proxy;
  if (const auto cached = system_proxy_cache_.get(); cached && Clock::now() - cached->when < system_proxy_age_limit) {
    return cached->proxy;
  }
  std::string proxy = detect_system_proxy(environment_);
  system_proxy_cache_.set(DetectedProxy{Clock::now(), proxy});
  return proxy;
}

}  // namespace vorlane::net
