#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorlane {

/// Bytes that are too many to hold at once, and are read piece by piece as often as needed.
struct ByteSource {
  static ByteSource of(std::string bytes);
  static ByteSource joined(std::vector<ByteSource> parts);

  ByteSource in_base64() const;

  uint64_t size = 0;
  /// Answers exactly `count` bytes, or throws. The range lies within the size.
  std::function<std::string(uint64_t offset, size_t count)> read;
};

}  // namespace vorlane
