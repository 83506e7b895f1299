#pragma once

#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/files.h"

namespace vorlane::platform {

/// How this process was started. Take it at once: an update replaces the file that `program` names.
struct Launch {
  static Launch of_this_process(int argument_count, char** arguments);

  Path program;
  std::vector<std::string> arguments;
  Environment environment;
};

/// Makes writing to a closed pipe or socket an error instead of the end of the process.
void ignore_broken_pipes();

/// Ends the process without running destructors, under which tasks may still be at work.
[[noreturn]] void exit_now(int code);

/// Replaces this process by a fresh start of the same command line. Throws when that fails.
[[noreturn]] void relaunch(const Launch& launch);

}  // namespace vorlane::platform
