#pragma once

#include <string>

#include "base/json_fwd.h"
#include "core/app_state.h"

// The traces that listening leaves: playback positions, and time spent by local day and hour.
namespace vorlane::library {

void set_progress(AppState& app, const std::string& id, double seconds);
/// Kept in memory only: the page says where the playing episode stands far more often than it saves it.
void note_progress(AppState& app, const std::string& id, double seconds);
/// Stores what the page noted and did not save, for when the program leaves without the page's last word.
void store_noted_progress(AppState& app);

void log_listen(AppState& app, const std::string& episode_id, const std::string& show_id, double seconds,
                bool translated);
/// The log from the day `since` on, with what is still known of each row's show and episode.
Json listening_stats(AppState& app, const std::string& since);

}  // namespace vorlane::library
