#pragma once

#include "net/server_messages.h"
#include "platform/files.h"

namespace vorlane::net {

/// Which bytes of a file answer a Range header.
struct ByteRange {
  enum class Kind { whole, part, unsatisfiable };

  Kind kind = Kind::whole;
  uint64_t offset = 0;
  uint64_t length = 0;
};

/// Anything but one well-formed range of bytes is ignored, as HTTP allows.
ByteRange read_byte_range(std::string_view header, uint64_t size);

/// The file, or the range of it that the request asks for; 404 when it is not a readable file.
ServerResponse file_response(const ServerRequest& request, const Path& path, Headers headers);

}  // namespace vorlane::net
