#pragma once

#include "speech/cloud/protocol.h"

namespace vorlane::speech {

/// The status code of a recognition or a synthesis that went well.
inline constexpr int doubao_success = 20'000'000;

/// What every request to Doubao's speech services carries.
net::Headers doubao_headers(const std::string& key, const std::string& resource);

class DoubaoProtocol final : public Protocol {
 public:
  using Protocol::Protocol;

  net::Request request(const Recognition& task, Chunk chunk) const override;
  std::vector<Segment> read(net::Response& response, double duration) const override;
};

}  // namespace vorlane::speech
