#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "base/cancel_flag.h"

namespace vorlane {

/// Runs blocking work in the background, a thread a task, so that a long task never starves a short one.
class Tasks {
 public:
  Tasks() = default;
  Tasks(const Tasks&) = delete;
  Tasks& operator=(const Tasks&) = delete;
  ~Tasks() { stop(); }

  /// An exception ends only its task, with a line on standard error unless it is `Cancelled`.
  void start(std::function<void()> task);

  /// Set by `stop`. Tasks that nobody waits for sleep on it and make their requests under it.
  const CancelFlag& stopping() const { return stopping_; }

  /// Returns when the last task has ended.
  void stop();

 private:
  struct Running {
    std::mutex mutex;
    std::condition_variable changed;
    size_t count = 0;
  };

  CancelFlag stopping_;
  std::shared_ptr<Running> running_ = std::make_shared<Running>();
};

/// Calls `work` with every index below `count`, at most `at_once` at a time. After a failure no further call
/// begins, and the first failure is thrown when those under way have ended.
void parallel_for(size_t count, size_t at_once, const std::function<void(size_t index)>& work);

}  // namespace vorlane
