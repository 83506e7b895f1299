#pragma once

#include <string>
#include <string_view>

#include "platform/environment.h"

namespace vorlane::net {

/// Which proxy a client uses, by the scheme of the address. Empty means none.
struct Proxies {
  /// The one that the user typed, for every request. A bare host and port is an HTTP proxy.
  static Proxies configured(std::string_view text);
  /// Those that the usual variables name.
  static Proxies of_system(const platform::Environment& environment);

  std::string http;
  std::string https;
  /// Hosts that are reached directly, separated by commas.
  std::string exceptions;
};

/// The one system proxy that outside programs are told of, or the empty text. May run the registry tool.
std::string detect_system_proxy(const platform::Environment& environment);

}  // namespace vorlane::net
