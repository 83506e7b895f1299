#pragma once

#include <chrono>
#include <cstdint>

namespace vorlane {

using namespace std::chrono_literals;

/// Time limits are measured on a clock that never jumps.
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::milliseconds;

/// The present as stored and answered: milliseconds since the Unix epoch.
inline int64_t unix_milliseconds() {
  return std::chrono::duration_cast<Duration>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace vorlane
