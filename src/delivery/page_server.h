#pragma once

#include <string>

#include "delivery/page_bundles.h"
#include "manifest/configuration.h"
#include "net/loopback_server.h"

namespace vorlane::delivery {

/// Serves the window its pages and its offline copies, on localhost.
class PageServer {
 public:
  /// Takes the first free port. Throws when there is none: the window must never show another program's page.
  PageServer(const PageBundles& bundles, Path downloads_folder, manifest::PortRange ports);

  uint16_t port() const { return server_.port(); }
  std::string origin() const;
  /// Followed by a percent-encoded absolute path, it is the address of a file directly inside the downloads folder.
  /// It holds a token of this run, because any program on the machine can reach the server.
  std::string file_address_prefix() const { return origin() + file_route_; }

 private:
  net::ServerResponse answer(const net::ServerRequest& request) const;
  net::ServerResponse offline_copy(const net::ServerRequest& request) const;

  const PageBundles& bundles_;
  Path downloads_folder_;
  std::string file_route_;
  net::LoopbackServer server_;
};

}  // namespace vorlane::delivery
