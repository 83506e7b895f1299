#pragma once

#include <optional>
#include <string>

#include "base/guarded.h"
#include "net/http_client.h"
#include "platform/environment.h"

namespace vorlane::net {

/// The application's way out: the shared HTTP client and the proxy that it was built for.
class Network {
 public:
  Network(NetworkOptions options, platform::Environment environment);

  const NetworkOptions& options() const { return options_; }

  /// Take it anew for every request, so that a change of the proxy takes effect.
  HttpClient http_client() const { return settings_.get().client; }
  /// Never uses a proxy.
  const HttpClient& direct_http_client() const { return direct_client_; }

  /// An empty text means the system's proxy. An invalid one throws and changes nothing.
  void apply_proxy_setting(std::string_view proxy);
  std::string configured_proxy() const { return settings_.get().proxy; }

  /// What outside programs are told to use: the configured proxy, else the system's. Empty for none.
  std::string effective_proxy();

 private:
  struct Settings {
    std::string proxy;
    HttpClient client;
  };
  struct DetectedProxy {
    Clock::time_point when;
    std::string proxy;
  };

  HttpClient build_http_client(std::string_view proxy) const;

  NetworkOptions options_;
  platform::Environment environment_;
  HttpClient direct_client_;
  Guarded<Settings> settings_;
  Guarded<std::optional<DetectedProxy>> system_proxy_cache_;
};

}  // namespace vorlane::net
