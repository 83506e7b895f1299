#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "media/browser.h"
#include "media/tool_installation.h"
#include "media/tool_limits.h"
#include "media/tool_process.h"

namespace vorlane::media {

struct ToolRun {
  std::vector<std::string> options;
  std::string address;
  std::optional<Path> working_folder;
  platform::RunOptions process;
};

/// yt-dlp, which does for us all that takes a knowledge of YouTube's players.
class DownloadTool {
 public:
  DownloadTool(AppState& app, ToolLimits limits) : app_(app), limits_(limits), installation_(app) {}

  const ToolLimits& limits() const { return limits_; }

  /// Comes before every run. The handler is called only when the tool was missing.
  void ensure_installed(const CancelFlag& cancel, const ShareHandler& on_progress = {}) {
    installation_.ensure(cancel, on_progress);
  }
  void prepare_youtube() { ensure_installed(app_.tasks.stopping()); }

  // These throw for a failure that the choice of a browser can mend, and answer any other outcome.

  /// Runs without a login, and once more with that of the chosen browser when YouTube takes us for a bot.
  platform::ProcessResult run_past_bot_check(const ToolRun& run);
  platform::ProcessResult run_with_login(ToolRun run, const Browser& browser);

 private:
  platform::ProcessResult execute(const ToolRun& run);

  AppState& app_;
  const ToolLimits limits_;
  ToolInstallation installation_;
};

}  // namespace vorlane::media
