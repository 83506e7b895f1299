#pragma once

#include <optional>

#include "base/json_fwd.h"
#include "core/app_state.h"
#include "delivery/bundle_state.h"

namespace vorlane::delivery {

struct UiReadyInfo {
  std::optional<Build> build;
  bool maker_services = false;
};

void to_json(OrderedJson& json, const UiReadyInfo& info);

/// Decides which pages this run serves. A new bundle is on trial until its page calls `ui_ready`.
class PageBundles {
 public:
  explicit PageBundles(AppState& app);

  /// None for the embedded page set.
  std::optional<Path> served_ui_folder() const { return served_ui_folder_.get(); }

  /// Commits the bundle on trial. Never fails.
  UiReadyInfo ui_ready();

  /// The watchdog. After the time limit it takes back a bundle that is still on trial, and reloads the page.
  void ota_commit_and_switch(Duration time_limit);

  /// Unpacks a verified archive for the next start to try. False when another check has overtaken this one.
  bool stage(Build build, std::string_view archive);
  /// Forgets every bundle, so that the next start serves the embedded page set. False when there was none.
  bool roll_back(Build build);

  /// A random text that places this installation in a gradual rollout. It is never sent anywhere.
  std::string rollout_identity();

 private:
  /// Keeps other threads and other instances out while the state or the bundles' folders are changed.
  std::optional<platform::FolderLock> lock_state() const;
  void write_state_if_possible(const BundleState& state) const;
  void unpack(Build build, std::string_view archive) const;
  std::optional<Path> usable_folder(std::optional<Build> build) const;
  std::optional<Path> select_ui_bundle_at_start() const;

  AppState& app_;
  Guarded<std::optional<Path>> served_ui_folder_;
};

}  // namespace vorlane::delivery
