#pragma once

#include <optional>

#include "base/clock.h"
#include "net/url.h"

namespace vorlane::net {

struct NetworkOptions {
  Duration connect_limit = 20s;
  /// The longest wait for the next piece of an answer.
  Duration read_limit = 120s;
  /// The wait before retry n is this, times 2n² + 1.
  Duration retry_step = 200ms;
  /// When set, this server gets every request to a host that is not loopback, unencrypted.
  std::optional<Url> outside;
};

}  // namespace vorlane::net
