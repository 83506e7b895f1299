#include "base/tasks.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

namespace vorlane {
namespace {

/// Takes the task over, so that what it captured is released before it counts as ended.
void run_to_end(std::function<void()>& task) {
  try {
    std::exchange(task, nullptr)();
  } catch (const Cancelled&) {
    // Asked for, so there is nothing to report.
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "Vorlane: a background task failed: %s\n", failure.what());
  }
}

}  // namespace

void Tasks::start(std::function<void()> task) {
  const std::lock_guard lock(running_->mutex);
  std::thread([running = running_, task = std::move(task)]() mutable {
    run_to_end(task);
    const std::lock_guard ended(running->mutex);
    --running->count;
    running->changed.notify_all();
  }).detach();
  ++running_->count;
}

void Tasks::stop() {
  stopping_.cancel();
  std::unique_lock lock(running_->mutex);
  running_->changed.wait(lock, [&] { return running_->count == 0; });
}

void parallel_for(size_t count, size_t at_once, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::atomic_flag failed;
  std::exception_ptr failure;
  const auto take_turns = [&] {
    try {
      for (size_t index = 0; !failed.test() && (index = next++) < count;) work(index);
    } catch (...) {
      if (!failed.test_and_set()) failure = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min(count, at_once)) helpers.emplace_back(take_turns);
    take_turns();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace vorlane
