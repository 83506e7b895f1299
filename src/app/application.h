#pragma once

#include <memory>
#include <optional>

#include "app/command_table.h"
#include "app/setup.h"
#include "core/app_state.h"

namespace vorlane::app {

struct Services;

/// The whole program but for its window.
class Application {
 public:
  /// The set-up hook. What it throws stops the start.
  explicit Application(const Setup& setup);
  /// Waits for the tasks. The product never does: it leaves through `platform::exit_now`.
  ~Application();

  /// Removes what must not outlast the run, and leaves the whole library in the database file alone, which no task
  /// writes to any more. Call it last before leaving the process.
  void prepare_to_leave();

  const CommandTable& commands() const { return commands_; }
  AppState& state();

  uint16_t page_port() const;
  std::string page_origin() const;
  std::string file_address_prefix() const;

 private:
  std::unique_ptr<Services> services_;
  CommandTable commands_;
  /// Keeps every task from the database once the process is leaving.
  std::optional<Guarded<Database>::Lock> leaving_;
};

/// Writes the one line that says why the application did not start, and answers the exit code.
int report_failed_start(const std::exception& failure);

}  // namespace vorlane::app
