#pragma once

#include "platform/child_process.h"

namespace vorlane::assistant {

/// Makes a Qwen Code run offer the model no tool at all, over the listener's and the administrator's settings.
void keep_qwen_to_text(platform::Command& command);

}  // namespace vorlane::assistant
