#include "platform/loopback_socket.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include "base/error.h"

namespace vorlane::platform {
namespace {

constexpr int backlog = 128;

/// Adds a socket that listens on the address, and answers 0 or the error number.
template <class Address>
int add_socket(LoopbackListener& listener, int family, const Address& address) {
  const int number = socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (number < 0) return errno;
  Descriptor owned(number);
  // Connections of the last run that still linger must not make the port look taken.
  const int yes = 1;
  setsockopt(number, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (bind(number, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return errno;
  if (listen(number, backlog) != 0) return errno;
  listener.sockets.push_back(std::move(owned));
  return 0;
}

int add_ipv4_socket(LoopbackListener& listener) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(listener.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (const int failure = add_socket(listener, AF_INET, address)) return failure;
  socklen_t size = sizeof address;
  getsockname(listener.sockets.back().get(), reinterpret_cast<sockaddr*>(&address), &size);
  listener.port = ntohs(address.sin_port);
  return 0;
}

int add_ipv6_socket(LoopbackListener& listener) {
  const sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_port = htons(listener.port), .sin6_addr = in6addr_loopback};
  return add_socket(listener, AF_INET6, address);
}

}  // namespace

LoopbackListener listen_on_any_port() {
  LoopbackListener listener;
  if (const int failure = add_ipv4_socket(listener)) throw SystemError(failure);
  return listener;
}

std::optional<LoopbackListener> listen_on_localhost(uint16_t port) {
  LoopbackListener listener{.port = port};
  if (add_ipv4_socket(listener) != 0 || add_ipv6_socket(listener) == EADDRINUSE) return std::nullopt;
  return listener;
}

}  // namespace vorlane::platform
