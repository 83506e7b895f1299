#include "platform/descriptor.h"

#include <unistd.h>

#include "base/error.h"

namespace vorlane::platform {

Descriptor::Descriptor(int number) : number_(number) {
  if (number < 0) throw SystemError();
}

Descriptor::~Descriptor() {
  if (number_ >= 0) close(number_);
}

void Descriptor::write_all(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = TEMP_FAILURE_RETRY(write(number_, bytes.data(), bytes.size()));
    if (written < 0) throw SystemError();
    bytes.remove_prefix(written);
  }
}

std::string Descriptor::read_at(uint64_t offset, size_t count) const {
  std::string bytes(count, '\0');
  size_t filled = 0;
  while (filled < count) {
    const ssize_t got = TEMP_FAILURE_RETRY(pread(number_, &bytes[filled], count - filled, offset + filled));
    if (got < 0) throw SystemError();
    if (got == 0) break;
    filled += got;
  }
  bytes.resize(filled);
  return bytes;
}

void Descriptor::rewind() const {
  if (lseek(number_, 0, SEEK_SET) != 0) throw SystemError();
}

}  // namespace vorlane::platform
