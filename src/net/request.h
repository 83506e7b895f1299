#pragma once

#include <optional>
#include <string>

#include "base/cancel_flag.h"
#include "net/headers.h"

namespace vorlane::net {

enum class Method { get, post };

struct Request {
  Method method = Method::get;
  std::string url;
  Headers headers;
  std::string body;
  /// For the whole exchange: redirects, the head and the body.
  std::optional<Duration> time_limit;
  /// Once it is set, sending and reading throw `Cancelled`.
  CancelFlag cancel;
};

}  // namespace vorlane::net
