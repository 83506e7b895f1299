#include "base/random.h"

#include <sys/random.h>

#include <cerrno>

#include "base/digest.h"
#include "base/error.h"

namespace vorlane {
namespace {

/// Straight from the kernel: the cryptography library would read its configuration and set up its providers first,
/// which costs every start a few megabytes for the three tokens that start-up makes.
std::string random_bytes(size_t count) {
  std::string bytes(count, '\0');
  for (size_t filled = 0; filled < count;) {
    const ssize_t read = getrandom(bytes.data() + filled, count - filled, 0);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) throw Error("the system's random generator failed");
    filled += static_cast<size_t>(read);
  }
  return bytes;
}

}  // namespace

std::string random_uuid() {
  std::string bytes = random_bytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // variant
  std::string uuid = to_hex(bytes);
  for (const size_t position : {8, 13, 18, 23}) uuid.insert(position, 1, '-');
  return uuid;
}

std::string random_token() {
  return to_hex(random_bytes(16));
}

}  // namespace vorlane
