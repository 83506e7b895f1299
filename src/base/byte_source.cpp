#include "base/byte_source.h"

#include <algorithm>

#include "base/base64.h"

namespace vorlane {

ByteSource ByteSource::of(std::string bytes) {
  const uint64_t size = bytes.size();
  return {size, [bytes = std::move(bytes)](uint64_t offset, size_t count) { return bytes.substr(offset, count); }};
}

ByteSource ByteSource::joined(std::vector<ByteSource> parts) {
  ByteSource whole;
  for (const ByteSource& part : parts) whole.size += part.size;
  whole.read = [parts = std::move(parts)](uint64_t offset, size_t count) {
    std::string bytes;
    for (const ByteSource& part : parts) {
      const uint64_t skipped = std::min(offset, part.size);
      const size_t taken = std::min<uint64_t>(count - bytes.size(), part.size - skipped);
      if (taken > 0) bytes += part.read(skipped, taken);
      offset -= skipped;
    }
    return bytes;
  };
  return whole;
}

ByteSource ByteSource::in_base64() const {
  // Each three bytes become four symbols.
  return {(size + 2) / 3 * 4, [plain = *this](uint64_t offset, size_t count) {
            const uint64_t first = offset / 4 * 3;
            const uint64_t last = std::min(plain.size, (offset + count + 3) / 4 * 3);
            return encode_base64(plain.read(first, last - first)).substr(offset % 4, count);
          }};
}

}  // namespace vorlane
