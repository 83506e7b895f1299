#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/this_process.h"

// The worker is this program, started as `--asr-worker AUDIO MODEL LANGUAGE PROMPT`. It writes a JSON object a line:
//   {"type":"progress","progress":0.25}
//   {"type":"language","language":"en"}
//   {"type":"segment","start":1.5,"end":4.0,"text":"…"}
//   {"type":"error","message":"…"}
namespace vorlane::speech {

inline constexpr std::string_view worker_switch = "--asr-worker";

/// Takes the words after the switch, and answers the exit code.
int asr_worker_main(std::span<const std::string> words);

/// When the process was started as the worker, does that work and never returns.
void become_worker_if_asked(const platform::Launch& launch);

}  // namespace vorlane::speech
