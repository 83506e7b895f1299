#pragma once

#include <optional>
#include <string>

#include "base/guarded.h"
#include "base/tasks.h"
#include "core/database.h"
#include "core/desktop.h"
#include "core/jobs.h"
#include "net/network.h"
#include "platform/credential_store.h"
#include "platform/environment.h"

namespace vorlane {

/// Where the playing episode stands, as the page last told, which it stores only now and then.
struct NotedProgress {
  std::string episode_id;
  double seconds = 0;
};

/// What every command shares, for the whole run.
struct AppState {
  Path downloads_folder() const { return data_dir / "downloads"; }
  Path models_folder() const { return data_dir / "models"; }
  /// Outside programs that the application has downloaded.
  Path bin_folder() const { return data_dir / "bin"; }
  Path work_folder() const { return data_dir / "work"; }

  const Path data_dir;
  /// Held for the statements of one step, never across a request, a child process or a wait.
  Guarded<Database> db;
  JobRegistry jobs;

  const platform::Environment environment;
  net::Network network;
  /// The browser whose login the download tool borrows; empty for none.
  Guarded<std::string> cookie_browser;
  /// Where stored settings that could not be read were kept, until the page has told the listener.
  Guarded<std::optional<Path>> unreadable_settings;
  /// Newer than the stored progress, until the page stores its own or the program leaves.
  Guarded<std::optional<NotedProgress>> noted_progress;
  platform::CredentialStore& credentials;
  Desktop& desktop;
  /// Without them nothing can update the program or its pages, so the page offers no update.
  bool maker_services = false;
  /// Asynchronous commands and whatever they leave running.
  Tasks tasks;
};

}  // namespace vorlane
