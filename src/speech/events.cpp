#include "speech/events.h"

#include <algorithm>

#include "base/json.h"

namespace vorlane::speech {

void AsrEvents::done() {
  progress_ = 1;
  send("done", {});
}

media::ShareHandler AsrEvents::step(const char* stage, Message message) {
  auto report = media::throttled([this, stage, message = std::move(message)] { send(stage, message); });
  return [this, report = std::move(report)](media::Share share) mutable {
    progress_ = std::clamp(share.value_or(0), 0.0, 1.0);
    report();
  };
}

void AsrEvents::send(const char* stage, const Message& message, const std::optional<Segment>& segment) {
  const OrderedJson payload = {
      {"episodeId", episode_id_}, {"stage", stage}, {"progress", progress_}, {"message", message}, {"segment", segment},
  };
  desktop_.emit("asr", json_text(payload));
}

}  // namespace vorlane::speech
