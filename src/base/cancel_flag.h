#pragma once

#include <memory>

#include "base/clock.h"
#include "base/error.h"

namespace vorlane {

class Cancelled : public Error {
 public:
  Cancelled() : Error("已取消") {}
};

/// Asks work to stop. Copies share one flag, which is polled and only ever goes from clear to set.
class CancelFlag {
 public:
  /// How long a wait for a socket or a pipe may go without a look at the flag.
  static constexpr Duration poll_interval = 50ms;

  CancelFlag();
  /// A flag that sets itself once `time_limit` has passed.
  static CancelFlag after(Duration time_limit);

  void cancel() const;
  bool is_set() const;
  void throw_if_set() const;
  /// Waits, or throws `Cancelled` as soon as the flag is set.
  void sleep_for(Duration duration) const;

  bool operator==(const CancelFlag&) const = default;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace vorlane
