#pragma once

#include "speech/cloud/protocol.h"

namespace vorlane::speech {

/// The interface that most services share. DeepSeek documents none of its own, so it is asked this way too.
class OpenAiProtocol final : public Protocol {
 public:
  using Protocol::Protocol;

  net::Request request(const Recognition& task, Chunk chunk) const override;
  std::vector<Segment> read(net::Response& response, double duration) const override;
};

}  // namespace vorlane::speech
