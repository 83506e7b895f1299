#pragma once

#include "platform/this_process.h"
#include "speech/engines/recognition.h"

namespace vorlane::speech {

/// Runs this program once more, as the worker.
void recognise_with_whisper(const platform::Launch& launch, const Path& model, const Recognition& task);

}  // namespace vorlane::speech
