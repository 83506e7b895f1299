#pragma once

#include <string>

#include "core/app_state.h"
#include "media/hls_playlist.h"
#include "net/loopback_server.h"

namespace vorlane::media {

/// Relays HLS streams to the page, whose scripts may not read YouTube's servers themselves.
/// It keeps no list of what it may fetch: each of its addresses carries the outside one, under this run's signature.
class HlsProxy {
 public:
  explicit HlsProxy(AppState& app);

  std::string playlist_address(std::string_view outside_address) const;

 private:
  std::string path_for(HlsResource resource, std::string_view outside_address) const;
  std::string target_for(HlsResource resource, std::string_view outside_address) const;

  net::ServerResponse answer(const net::ServerRequest& request) const;
  net::ServerResponse relay_playlist(const std::string& address) const;
  net::ServerResponse relay_segment(const std::string& address, const net::ServerRequest& request) const;
  net::Response fetch(const std::string& address, net::Headers headers) const;

  AppState& app_;
  const std::string token_;
  /// Unlike the token, it never leaves the process.
  const std::string signing_key_;
  net::LoopbackServer server_;
};

}  // namespace vorlane::media
