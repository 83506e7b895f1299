#pragma once

#include <functional>

#include "platform/child_process.h"

namespace vorlane::platform {

using LineHandler = std::function<void(const std::string& line)>;

struct RunOptions {
  std::optional<Duration> time_limit;
  CancelFlag cancel;
  /// Takes the output line by line, in place of `ProcessResult::output`.
  LineHandler on_output_line;
  /// Sees each error line. The two handlers run on other threads, but never at the same time.
  LineHandler on_error_line;
};

struct ProcessResult {
  int exit_code = 0;
  bool timed_out = false;
  /// Valid UTF-8, with "\n" after every line. Of the errors only the last 64 KiB or so are kept.
  std::string output;
  std::string errors;

  bool succeeded() const { return exit_code == 0 && !timed_out; }
};

/// Runs a program to its end, with empty input, and leaves no process behind.
/// Throws when it cannot be started, when it is cancelled, and what a handler throws.
ProcessResult run_process(const Command& command, const RunOptions& options = {});

}  // namespace vorlane::platform
