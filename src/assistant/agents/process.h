#pragma once

#include <future>
#include <memory>

#include "assistant/agents/error_tail.h"
#include "assistant/agents/inbox.h"
#include "base/guarded.h"
#include "platform/child_process.h"
#include "platform/private_files.h"

namespace vorlane::assistant {

/// A running tool that speaks JSON, a value a line. It serves one task at a time, and is killed when this goes.
class AgentProcess {
 public:
  /// `handed_over` is a file that the command names. It goes when the tool does.
  AgentProcess(const platform::Command& command, std::unique_ptr<platform::PrivateFile> handed_over);
  ~AgentProcess();

  /// Writes the message whole or not at all. A tool that does not take it in time is ended, because what it had
  /// not read yet would run into the next line.
  void agent_stdin_writer(const Json& message, const Patience& patience);

  uint64_t next_id() { return ++last_id_; }
  /// Writes a request that has an id, and answers the whole reply.
  Json exchange(const Json& request, const Patience& patience);

  /// The next message that is no awaited reply.
  Json receive_agent_message(const Patience& patience);
  std::vector<Json> take_queued_messages() { return inbox_.take_all_queued(); }

  bool has_exited() const { return inbox_.is_closed() || child_.wait_for_exit(0ms); }
  void wait_for_exit(Duration time_limit) const { child_.wait_for_exit(time_limit); }

 private:
  void agent_stdout_reader();
  void agent_stderr_reader();
  std::string_view write_some(std::string_view bytes);
  std::optional<std::string> read(platform::ChildProcess::Stream stream);
  /// Kills the tool, and has every later failure say why.
  void end_because(const std::string& reason);
  Error unexpected_exit();

  std::unique_ptr<platform::PrivateFile> handed_over_;
  platform::ChildProcess child_;
  /// Held for a whole line.
  std::mutex input_;
  Guarded<std::optional<std::string>> ended_because_;
  Inbox inbox_;
  Guarded<ErrorTail> error_tail_;
  uint64_t last_id_ = 0;
  CancelFlag shutting_down_;
  // Last, so that the readers have ended before anything that they use goes.
  std::future<void> output_reader_;
  std::future<void> error_reader_;
};

using RunningAgent = std::unique_ptr<AgentProcess>;

RunningAgent spawn_agent_process(const platform::Command& command,
                                 std::unique_ptr<platform::PrivateFile> handed_over = nullptr);

}  // namespace vorlane::assistant
