#include "net/file_response.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/pattern.h"

namespace vorlane::net {

ByteRange read_byte_range(std::string_view header, uint64_t size) {
  using enum ByteRange::Kind;
  static const Pattern one_range(R"(^bytes=(\d*)-(\d*)$)");
  const auto match = one_range.find(header);
  const auto number = [&](size_t group) -> std::optional<uint64_t> {
    if (!match || (*match)[group].empty()) return std::nullopt;
    return parse_number<uint64_t>((*match)[group]).value_or(UINT64_MAX);
  };
  const auto first = number(1);
  const auto last = number(2);
  if ((!first && !last) || (first && last && *last < *first)) return {whole, 0, size};

  // Without a first position, the second number counts bytes from the end.
  const uint64_t offset = first ? *first : size - std::min(*last, size);
  if (offset >= size) return {unsatisfiable};
  const uint64_t final_byte = first && last ? std::min(*last, size - 1) : size - 1;
  return {part, offset, final_byte - offset + 1};
}

ServerResponse file_response(const ServerRequest& request, const Path& path, Headers headers) {
  auto file = platform::open_file(path);
  if (!file) return {.status = 404};

  const ByteRange range = read_byte_range(request.header("Range").value_or(""), file->size);
  if (range.kind == ByteRange::Kind::unsatisfiable) {
    return {.status = 416, .headers = {{"Content-Range", fmt::format("bytes */{}", file->size)}}};
  }
  const bool is_part = range.kind == ByteRange::Kind::part;
  headers.push_back({"Accept-Ranges", "bytes"});
  if (is_part) {
    const uint64_t final_byte = range.offset + range.length - 1;
    headers.push_back({"Content-Range", fmt::format("bytes {}-{}/{}", range.offset, final_byte, file->size)});
  }
  return {is_part ? 206 : 200, std::move(headers), FileBody{std::move(file->descriptor), range.offset, range.length}};
}

}  // namespace vorlane::net
