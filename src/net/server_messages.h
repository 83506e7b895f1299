#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "net/headers.h"
#include "platform/descriptor.h"

namespace vorlane::net {

struct ServerRequest {
  /// The target up to its query or fragment, still percent-encoded.
  std::string_view path() const { return std::string_view(target).substr(0, target.find_first_of("?#")); }
  std::string_view query() const { return std::string_view(target).substr(std::min(path().size() + 1, target.size())); }
  std::optional<std::string> header(std::string_view name) const { return find_header(headers, name); }

  std::string method;
  /// As it arrived.
  std::string target;
  Headers headers;
  std::string body;
};

struct FileBody {
  platform::Descriptor file;
  uint64_t offset = 0;
  uint64_t length = 0;
};

struct StreamedBody {
  std::optional<uint64_t> length;
  /// Waits for the next bytes; none at the end. Throwing breaks the connection off.
  std::function<std::optional<std::string>()> next_chunk;
};

struct ServerResponse {
  int status = 200;
  Headers headers;
  std::variant<std::string, FileBody, StreamedBody> body;
};

}  // namespace vorlane::net
