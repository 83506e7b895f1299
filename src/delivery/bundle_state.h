#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/files.h"

namespace vorlane::delivery {

using Build = uint64_t;

/// Where each downloaded page bundle stands. It goes from staged to booting, and then to committed or failed.
struct BundleState {
  bool has_failed(Build build) const;
  /// Whether the build is newer than all that were ever met, and has not failed.
  bool can_stage(Build build) const;
  /// Gives up for good on the build being tried, if there is one.
  void fail_booting();

  /// Its page has reported a successful start.
  std::optional<Build> committed;
  /// Being tried in this run.
  std::optional<Build> booting;
  /// Waiting for the next start.
  std::optional<Build> staged;
  std::vector<Build> failed;
  /// Only a higher build can be staged.
  Build max_seen = 0;
};

Path ui_folder(const Path& data_dir);
Path ui_bundle_dir(const Path& data_dir, Build build);
bool ui_bundle_has_index(const Path& data_dir, Build build);

/// The fresh state for a file that is missing, malformed or of another version of the application.
BundleState read_ui_state(const Path& data_dir);
void write_ui_state(const Path& data_dir, const BundleState& state);

/// Removes the bundle folders that the state does not refer to, and every half-unpacked one.
/// The folder being served is spared, since its page loads modules on demand.
void prune_ui_bundles(const Path& data_dir, const BundleState& state, const std::optional<Path>& served_folder);

}  // namespace vorlane::delivery
