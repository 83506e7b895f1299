#pragma once

#include <mutex>
#include <shared_mutex>

#include "core/app_state.h"
#include "media/progress.h"

namespace vorlane::media {

/// The download tool's program in "bin". Only a verified build that starts ever gets that place.
class ToolInstallation {
 public:
  explicit ToolInstallation(AppState& app) : app_(app), program_(app.bin_folder() / "yt-dlp") {}

  const Path& program() const { return program_; }

  /// Installs the program when it is missing; else looks for a newer one in the background, now and then.
  /// Whoever waits for another's installation is told of its progress too.
  void ensure(const CancelFlag& cancel, const ShareHandler& on_progress);

  /// Puts an update off for as long as it is held: a running tool keeps reading its own file by name.
  [[nodiscard]] std::shared_lock<std::shared_mutex> hold() { return std::shared_lock(in_use_); }

 private:
  void install_once(const CancelFlag& cancel, const ShareHandler& on_progress);
  void install(const std::string& digest, const CancelFlag& cancel, const ShareHandler& on_progress);
  /// Answers whether a check was due, and counts it as made.
  bool take_update_check();
  void update();

  AppState& app_;
  const Path program_;
  std::timed_mutex installing_;
  Guarded<Share> install_progress_;
  std::shared_mutex in_use_;
  Guarded<Clock::time_point> next_update_check_;
};

}  // namespace vorlane::media
