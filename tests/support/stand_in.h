#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/cancel_flag.h"
#include "base/guarded.h"
#include "net/loopback_server.h"
#include "net/url.h"

namespace vorlane::test {

/// Plays outside services on loopback. A route is a path, or a host and a path such as "example.com/feed",
/// without the query. Whatever has no route is answered 404.
class StandIn {
 public:
  StandIn();
  ~StandIn() { closing_.cancel(); }

  net::Url url() const { return net::Url::parse(address("/")); }
  std::string address(std::string_view path) const;

  void on(const std::string& route, net::LoopbackServer::Handler handler);
  void serve(const std::string& route, std::string body, int status = 200, net::Headers headers = {});

  /// In the order of their arrival.
  std::vector<net::ServerRequest> requests() const { return requests_.get(); }
  std::vector<net::ServerRequest> requests(const std::string& route) const;

  /// For a handler or a streamed body that never goes on. Throws when the stand-in closes.
  [[noreturn]] void hang() const;

  /// A body that sends these pieces one by one, and then ends or hangs.
  enum class Then { end, hang };
  net::StreamedBody stream(std::vector<std::string> pieces, Then then = Then::end) const;

 private:
  net::ServerResponse answer(const net::ServerRequest& request);

  CancelFlag closing_;
  Guarded<std::map<std::string, net::LoopbackServer::Handler>> routes_;
  Guarded<std::vector<net::ServerRequest>> requests_;
  net::LoopbackServer server_;
};

/// An address at which connections are refused.
inline constexpr const char* dead_address = "http://127.0.0.1:1";

}  // namespace vorlane::test
