#include "platform/this_process.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "base/error.h"
#include "platform/c_strings.h"

namespace vorlane::platform {

Launch Launch::of_this_process(int argument_count, char** arguments) {
  std::error_code unknown;
  const Path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
  return {
      .program = unknown ? Path(arguments[0]) : program,
      .arguments = {arguments + 1, arguments + argument_count},
      .environment = Environment::of_this_process(),
  };
}

void ignore_broken_pipes() {
  std::signal(SIGPIPE, SIG_IGN);
}

void exit_now(int code) {
  std::fflush(nullptr);
  _exit(code);
}

void relaunch(const Launch& launch) {
  // The page's local storage belongs to its port, so the listening sockets must be free for the new run.
  close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  execve(launch.program.c_str(), CStrings(launch.program, launch.arguments).get(), CStrings(launch.environment).get());
  throw SystemError();
}

}  // namespace vorlane::platform
