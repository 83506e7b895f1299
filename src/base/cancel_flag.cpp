#include "base/cancel_flag.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace vorlane {

struct CancelFlag::State {
  std::atomic<bool> cancelled = false;
  Clock::time_point deadline = Clock::time_point::max();
  std::mutex mutex;
  std::condition_variable changed;
};

CancelFlag::CancelFlag() : state_(std::make_shared<State>()) {}

CancelFlag CancelFlag::after(Duration time_limit) {
  CancelFlag flag;
  flag.state_->deadline = Clock::now() + time_limit;
  return flag;
}

void CancelFlag::cancel() const {
  const std::lock_guard lock(state_->mutex);
  state_->cancelled = true;
  state_->changed.notify_all();
}

bool CancelFlag::is_set() const {
  return state_->cancelled || Clock::now() >= state_->deadline;
}

void CancelFlag::throw_if_set() const {
  if (is_set()) throw Cancelled();
}

void CancelFlag::sleep_for(Duration duration) const {
  std::unique_lock lock(state_->mutex);
  state_->changed.wait_until(lock, std::min(Clock::now() + duration, state_->deadline), [&] { return is_set(); });
  throw_if_set();
}

}  // namespace vorlane
