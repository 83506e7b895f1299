#pragma once

#include <functional>

#include "base/cancel_flag.h"
#include "platform/files.h"

namespace vorlane::speech {

/// Writes the file's audio as a 16 kHz mono WAV file, holding little of either in memory. It opens no other file.
/// Fails for what is not audio, and for audio that is empty, mostly damaged or plainly cut off.
void decode_audio(const Path& source, const Path& wav, const CancelFlag& cancel,
                  const std::function<void(double share)>& on_progress);

}  // namespace vorlane::speech
