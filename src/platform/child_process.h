#pragma once

#include <sys/types.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/cancel_flag.h"
#include "platform/descriptor.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace vorlane::platform {

/// What to start. The program is a path, never looked up, and no shell sees the arguments.
struct Command {
  Path program;
  std::vector<std::string> arguments;
  Environment environment;
  std::optional<Path> working_folder;
};

/// A child in a process group of its own, with its three standard streams piped.
/// Each stream can be served by a thread of its own, and any thread can call `kill`, which ends every wait.
class ChildProcess {
 public:
  enum class Stream { output, errors };

  /// Throws the system's text when the program cannot be started.
  explicit ChildProcess(const Command& command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { kill(); }

  /// Throws when the child no longer reads, or `Cancelled` while it is slow to.
  void write(std::string_view bytes, const CancelFlag& cancel = {});
  /// One step of `write`, which waits for a moment at most. Answers the bytes that are left.
  std::string_view write_some(std::string_view bytes);
  void close_input() { input_ = {}; }

  /// Waits for the next bytes. None once the stream is closed, or drained after the child's end.
  std::optional<std::string> read(Stream stream);

  /// Whether the child has ended, or does so in time.
  bool wait_for_exit(Duration time_limit) const;

  /// Ends whatever is left of the process group. Answers the child's exit code, or 128 plus its signal.
  int kill();

 private:
  Descriptor input_;
  Descriptor output_;
  Descriptor errors_;
  Descriptor exit_notice_;
  pid_t id_ = 0;
  std::once_flag reaped_;
  int exit_code_ = 0;
};

}  // namespace vorlane::platform
