#pragma once

#include "platform/environment.h"
#include "speech/engines/recognition.h"

namespace vorlane::speech {

/// Runs the installed tool, which tells its segments only at the end.
void recognise_with_qwen3(const Path& tool, const platform::Environment& environment, const Path& model,
                          const Recognition& task);

}  // namespace vorlane::speech
