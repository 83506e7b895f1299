#pragma once

#include <atomic>

#include "core/app_state.h"
#include "library/show.h"

namespace vorlane::library {

struct RefreshSummary {
  size_t shows = 0;
  size_t new_episodes = 0;
  /// Another refresh of all shows was running.
  bool skipped = false;
};

void to_json(OrderedJson& json, const RefreshSummary& summary);

/// Reads subscribed shows again from their sources.
class Refresher {
 public:
  /// `read_limit` is how long `refresh_all` gives each show, from the moment its turn comes.
  Refresher(AppState& app, Duration read_limit) : app_(app), read_limit_(read_limit) {}

  Show refresh_show(const std::string& id);
  /// A show that fails or takes too long is passed over in silence.
  RefreshSummary refresh_all();

 private:
  Feed read_again(const Show& stored, const CancelFlag& cancel);
  std::optional<Feed> refresh_show_with_timeout(const Show& stored);

  AppState& app_;
  const Duration read_limit_;
  std::atomic<bool> refresh_running_ = false;
};

}  // namespace vorlane::library
