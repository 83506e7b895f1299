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

}  // namespace vorlane::platform
