#pragma once

#include <vector>

#include "base/cancel_flag.h"
#include "speech/audio/wav.h"

namespace vorlane::speech {

/// Covers the audio with chunks no longer than `longest`, which is some seconds at least. Each ends at the quietest
/// moment near its limit, so that no word is cut in two.
std::vector<Chunk> cut_into_chunks(const WavReader& audio, std::chrono::seconds longest, const CancelFlag& cancel = {});

}  // namespace vorlane::speech
