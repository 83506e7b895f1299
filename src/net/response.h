#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/json_fwd.h"
#include "net/url.h"

namespace vorlane::net {

class Transfer;

/// An answer whose head has arrived. The body is read on demand, once; dropping the response drops the rest.
/// Reading throws `NetworkError`, also for a body that ends early, or `Cancelled`.
class Response {
 public:
  explicit Response(std::unique_ptr<Transfer> transfer);
  Response(Response&&) noexcept;
  Response& operator=(Response&&) noexcept;
  ~Response();

  int status() const;
  bool ok() const { return status() >= 200 && status() < 300; }
  /// Where the redirects led.
  const Url& url() const;
  std::optional<std::string> header(std::string_view name) const;
  /// How many bytes the body will yield, when the head tells.
  std::optional<uint64_t> content_length() const;

  /// The next bytes as they arrive; none at the end.
  std::optional<std::string> next_chunk();

  // The whole body, up to 256 MiB.
  std::string bytes();
  /// As UTF-8, whatever the answer declares, with U+FFFD for invalid bytes.
  std::string text();
  Json json();

 private:
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace vorlane::net
