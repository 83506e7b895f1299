#pragma once

#include <optional>
#include <string>

#include "core/desktop.h"
#include "core/transcript.h"
#include "media/progress.h"

namespace vorlane::speech {

/// The `asr` events of one transcription, for one thread at a time.
class AsrEvents {
 public:
  using Message = std::optional<std::string>;

  AsrEvents(Desktop& desktop, std::string episode_id) : desktop_(desktop), episode_id_(std::move(episode_id)) {}

  // Each step has a progress of its own, from 0 to 1. A step's first report is always sent, later ones now and then.
  /// Whatever comes before the engine runs.
  media::ShareHandler preparing(Message message = {}) { return step("download", std::move(message)); }
  media::ShareHandler recognising(Message message = {}) { return step("transcribe", std::move(message)); }

  void segment(const Segment& segment) { send("segment", {}, segment); }
  void done();
  void error(const std::string& message) { send("error", message); }

 private:
  media::ShareHandler step(const char* stage, Message message);
  void send(const char* stage, const Message& message, const std::optional<Segment>& segment = {});

  Desktop& desktop_;
  std::string episode_id_;
  double progress_ = 0;
};

}  // namespace vorlane::speech
