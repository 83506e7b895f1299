#pragma once

#include "app/command_table.h"

namespace vorlane::harness {

/// Answers the calls on standard input, a JSON line each. Returns when the input has ended and all are answered.
void answer_line_calls(const app::CommandTable& commands);

}  // namespace vorlane::harness
