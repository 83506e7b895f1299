#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/clock.h"

namespace vorlane::media {

/// From 0 to 1; none while the whole is unknown.
using Share = std::optional<double>;
using ShareHandler = std::function<void(Share)>;

inline Share share_of(uint64_t received, std::optional<uint64_t> total) {
  if (total.value_or(0) == 0) return std::nullopt;
  return std::min(static_cast<double>(received) / static_cast<double>(*total), 1.0);
}

/// Passes on the first call and then eight a second, so that reports stay below ten a second even with a closing one.
template <class Report>
auto throttled(Report report) {
  return [report = std::move(report), due = Clock::time_point()](const auto&... values) mutable {
    if (Clock::now() < due) return;
    report(values...);
    due = Clock::now() + 125ms;
  };
}

}  // namespace vorlane::media
