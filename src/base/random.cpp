#include "base/random.h"

#include <openssl/rand.h>

#include "base/digest.h"
#include "base/error.h"

namespace vorlane {
namespace {

std::string random_bytes(int count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) {
    throw Error("the system's random generator failed");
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
