#pragma once

#include <curl/curl.h>

#include <deque>
#include <string>

#include "base/clock.h"
#include "base/guarded.h"
#include "base/handle.h"

namespace vorlane::net {

/// libcurl keeps open connections in a multi handle, which only one thread may use at a time.
using Connection = Handle<CURLM, curl_multi_cleanup>;

class ConnectionPool {
 public:
  static constexpr std::chrono::seconds idle_limit{20};

  /// One that last served this origin, else a new one.
  Connection take(const std::string& origin);
  void give_back(std::string origin, Connection connection);

 private:
  struct Idle {
    std::string origin;
    Clock::time_point since;
    Connection connection;
  };

  Guarded<std::deque<Idle>> idle_;  // newest first
};

}  // namespace vorlane::net
