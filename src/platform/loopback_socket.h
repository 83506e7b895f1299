#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/descriptor.h"

namespace vorlane::platform {

/// The listening sockets of one port on this machine.
struct LoopbackListener {
  uint16_t port = 0;
  std::vector<Descriptor> sockets;
};

/// Listens on 127.0.0.1, on a port that the system picks.
LoopbackListener listen_on_any_port();

/// Listens on both addresses of "localhost", or on 127.0.0.1 alone where there is no IPv6.
/// None when another program holds the port on either.
std::optional<LoopbackListener> listen_on_localhost(uint16_t port);

}  // namespace vorlane::platform
