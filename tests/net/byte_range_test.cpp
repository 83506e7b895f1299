#include "net/file_response.h"
#include "support/checks.h"

namespace vorlane::test {

TEST(ByteRange, NeverReachesOutsideTheFile) {
  using enum net::ByteRange::Kind;
  const std::pair<const char*, net::ByteRange> cases[] = {
      {"bytes=2-4", {part, 2, 3}},   {"bytes=7-", {part, 7, 3}},     {"bytes=-4", {part, 6, 4}},
      {"bytes=-40", {part, 0, 10}},  {"bytes=10-", {unsatisfiable}}, {"bytes=5-99999999999999999999999", {part, 5, 5}},
      {"bytes=-0", {unsatisfiable}}, {"bytes=4-2", {whole, 0, 10}},  {"bytes=0-1,3-4", {whole, 0, 10}},
      {"", {whole, 0, 10}},
  };
  for (const auto& [header, expected] : cases) {
    const auto range = net::read_byte_range(header, 10);
    EXPECT_EQ(std::tie(range.kind, range.offset, range.length),
              std::tie(expected.kind, expected.offset, expected.length))
        << header;
  }
}

}  // namespace vorlane::test
