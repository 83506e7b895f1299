#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "net/server_messages.h"
#include "platform/loopback_socket.h"

struct MHD_Daemon;

namespace vorlane::net {

/// An HTTP server on this machine. Each connection has a thread, so a handler may block.
class LoopbackServer {
 public:
  /// An exception is answered with status 500.
  using Handler = std::function<ServerResponse(const ServerRequest&)>;

  LoopbackServer(platform::LoopbackListener listener, Handler handler);
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  uint16_t port() const { return port_; }

 private:
  uint16_t port_;
  Handler handler_;
  std::vector<std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)>> daemons_;  // Stopping one waits for its handlers.
};

}  // namespace vorlane::net
