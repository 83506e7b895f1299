#pragma once

#include "platform/child_process.h"

namespace vorlane::assistant {

/// Makes a Gemini CLI run offer the model no tool at all, over the listener's settings and policies. Throws, before
/// anything starts, when an administrator's system settings would give tools back.
void keep_gemini_to_text(platform::Command& command);

}  // namespace vorlane::assistant
