#pragma once

#include <string>

#include "assistant/agents/patience.h"
#include "assistant/chat_request.h"
#include "assistant/time_limits.h"

namespace vorlane::assistant {

/// What an agent is told before it is asked.
struct Briefing {
  std::string system;
  /// Empty leaves the choice to the tool.
  std::string model;
};

/// One question to an agent, and its answer as far as it has come.
struct Turn {
  void append(std::string_view piece) {
    if (piece.empty()) return;
    answer += piece;
    on_piece(piece);
  }

  Patience start_clock(const TimeLimits& limits) const { return {cancel, limits.turn, "本机 AI 超过 5 分钟没有答完"}; }

  const Briefing briefing;
  const std::string prompt;
  const CancelFlag cancel;
  const PieceHandler on_piece;
  std::string answer;
};

}  // namespace vorlane::assistant
