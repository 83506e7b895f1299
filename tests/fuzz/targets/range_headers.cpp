#include "fuzz/targets.h"
#include "net/file_response.h"

namespace vorlane::fuzz {

void range_headers(std::string_view input) {
  using Kind = net::ByteRange::Kind;
  for (const uint64_t size : {uint64_t{0}, uint64_t{1}, uint64_t{1000}, uint64_t{INT64_MAX}}) {
    const auto [kind, offset, length] = net::read_byte_range(input, size);
    if (kind == Kind::whole) require(offset == 0 && length == size, "the whole is all of the file");
    if (kind == Kind::part)
      require(offset < size && length > 0 && length <= size - offset, "a part is inside the file");
  }
}

}  // namespace vorlane::fuzz
