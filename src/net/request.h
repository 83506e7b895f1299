#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/byte_source.h"
#include "base/cancel_flag.h"
#include "net/headers.h"

namespace vorlane::net {

enum class Method { get, post };

struct FormFile {
  std::string name;
  std::string type;
  ByteSource content;
};

struct FormField {
  std::string name;
  std::variant<std::string, FormFile> value;
};

struct Request {
  Method method = Method::get;
  std::string url;
  Headers headers;
  std::string body;
  /// In place of the body: one that is read while it is sent, or a multipart form.
  std::optional<ByteSource> streamed_body;
  std::vector<FormField> form;
  /// For the whole exchange: redirects, the head and the body.
  std::optional<Duration> time_limit;
  /// Once it is set, sending and reading throw `Cancelled`.
  CancelFlag cancel;
};

}  // namespace vorlane::net
