#pragma once

#include <mutex>
#include <utility>

namespace vorlane {

/// A value that can only be reached through its lock.
template <class Value>
class Guarded {
 public:
  /// Holds the lock for as long as it lives.
  class [[nodiscard]] Lock {
   public:
    Lock(std::mutex& mutex, Value& value) : lock_(mutex), value_(value) {}
    Value& operator*() const { return value_; }
    Value* operator->() const { return &value_; }

   private:
    std::unique_lock<std::mutex> lock_;
    Value& value_;
  };

  Guarded() = default;
  explicit Guarded(Value value) : value_(std::move(value)) {}

  Lock lock() { return {mutex_, value_}; }

  Value get() const {
    const std::lock_guard lock(mutex_);
    return value_;
  }

  void set(Value value) { std::swap(*lock(), value); }

 private:
  mutable std::mutex mutex_;
  Value value_{};
};

}  // namespace vorlane
