#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vorlane::platform {

/// Owns a file descriptor.
class Descriptor {
 public:
  Descriptor() = default;
  /// Takes a system call's result; a negative one throws that call's error.
  explicit Descriptor(int number);
  Descriptor(Descriptor&& other) noexcept : number_(other.release()) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor();

  int get() const { return number_; }
  int release() { return std::exchange(number_, -1); }

  void write_all(std::string_view bytes) const;

  // For files only.
  /// Fewer bytes at the end of the file. Threads may read at the same time.
  std::string read_at(uint64_t offset, size_t count) const;
  void rewind() const;

 private:
  int number_ = -1;
};

}  // namespace vorlane::platform
