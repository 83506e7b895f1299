#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "library/show.h"

// Episodes in a list come without their notes.
namespace vorlane::library {

/// The subscriptions by title, with their unplayed counts.
std::vector<Show> query_shows(Database& db);
/// Throws `episode_not_found_error`.
Show require_show(Database& db, std::string_view id);
/// The newest episodes of one show, or of all subscriptions. A negative limit is none.
std::vector<Episode> query_episodes(Database& db, const std::optional<std::string>& show_id, int64_t limit);

std::vector<Show> list_shows(AppState& app);
std::vector<Episode> list_episodes(AppState& app, const std::optional<std::string>& show_id,
                                   std::optional<int64_t> limit);
/// Those that were played, transcribed or opened on their own; the last to enter the library first.
std::vector<Episode> recent_episodes(AppState& app);
std::optional<Episode> get_episode(AppState& app, const std::string& id);

}  // namespace vorlane::library
