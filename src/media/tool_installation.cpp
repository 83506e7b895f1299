#include "media/tool_installation.h"

#include "base/attempt.h"
#include "base/digest.h"
#include "media/tool_release.h"

namespace vorlane::media {
namespace {

/// YouTube changes often enough that a tool which is some weeks old stops working.
constexpr auto update_interval = 12h;

}  // namespace

void ToolInstallation::ensure(const CancelFlag& cancel, const ShareHandler& on_progress) {
  if (!platform::is_executable_file(program_)) {
    install_once(cancel, on_progress ? on_progress : [](Share) {});
  } else if (take_update_check()) {
    app_.tasks.start([this] { update(); });
  }
}

void ToolInstallation::install_once(const CancelFlag& cancel, const ShareHandler& on_progress) {
  std::unique_lock turn(installing_, std::defer_lock);
  while (!turn.try_lock_for(CancelFlag::poll_interval)) {
    cancel.throw_if_set();
    on_progress(install_progress_.get());
  }
  if (platform::is_executable_file(program_)) return;

  const auto report = [&](Share share) {
    install_progress_.set(share);
    on_progress(share);
  };
  report(0);
  next_update_check_.set(Clock::now() + update_interval);
  install(latest_tool_digest(app_, cancel), cancel, report);
}

void ToolInstallation::install(const std::string& digest, const CancelFlag& cancel, const ShareHandler& on_progress) {
  const WorkFolder folder(app_);
  const Path release = download_tool_release(app_, digest, folder, cancel, on_progress);
  platform::create_folders(program_.parent_path());
  const std::lock_guard unused(in_use_);
  platform::move_file(release, program_);
}

bool ToolInstallation::take_update_check() {
  const auto next = next_update_check_.lock();
  if (Clock::now() < *next) return false;
  *next = Clock::now() + update_interval;
  return true;
}

void ToolInstallation::update() {
  const CancelFlag& stopping = app_.tasks.stopping();
  const std::lock_guard turn(installing_);
  // After a failure the installed tool goes on serving until the next check.
  attempt([&] {
    const std::string latest = latest_tool_digest(app_, stopping);
    if (latest != sha256_hex(platform::read_file(program_).value_or(""))) install(latest, stopping, [](Share) {});
  });
}

}  // namespace vorlane::media
