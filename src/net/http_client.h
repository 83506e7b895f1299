#pragma once

#include <memory>

#include "net/network_error.h"
#include "net/network_options.h"
#include "net/proxies.h"
#include "net/request.h"
#include "net/response.h"

namespace vorlane::net {

struct ClientState;

/// Speaks http and https and nothing else. Copies share one pool of connections, from any thread.
class HttpClient {
 public:
  HttpClient(NetworkOptions options, Proxies proxies);

  /// Sends once, follows redirects and waits for the head, whatever its status. Throws `NetworkError` or `Cancelled`.
  Response send(Request request) const;

 private:
  std::shared_ptr<ClientState> state_;
};

}  // namespace vorlane::net
