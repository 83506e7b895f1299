#pragma once

#include <string>
#include <vector>

#include "net/request.h"
#include "net/response.h"
#include "speech/cloud/service.h"
#include "speech/engines/recognition.h"

namespace vorlane::speech {

/// The service may well answer if it is asked again.
class PassingFailure : public Error {
 public:
  using Error::Error;
};

/// How one family of services is asked about a chunk of audio.
class Protocol {
 public:
  Protocol(CloudAsr service, std::string key) : service_(std::move(service)), key_(std::move(key)) {}
  virtual ~Protocol() = default;

  virtual net::Request request(const Recognition& task, Chunk chunk) const = 0;
  /// Times count from the chunk's start, and a text without times lasts its whole `duration`. Throws for a refusal.
  virtual std::vector<Segment> read(net::Response& response, double duration) const = 0;

 protected:
  const CloudAsr service_;
  const std::string key_;
};

/// What a service said, on one short line, and without the key, which some repeat.
std::string quote_service(std::string_view said, const std::string& key);

/// Throws the failure for an HTTP status that is no success.
[[noreturn]] void throw_refusal(int status, const std::string& detail);

}  // namespace vorlane::speech
