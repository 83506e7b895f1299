#pragma once

#include <span>
#include <string>

#include "core/app_state.h"
#include "library/show.h"

// An upsert deletes nothing and leaves playback positions alone.
namespace vorlane::library {

/// The show with all its episodes, or nothing.
void upsert_show(Database& db, const Show& show, std::span<const Episode> episodes);
/// All of them or none.
void upsert_episodes(Database& db, std::span<const Episode> episodes);

/// Episodes that have a transcript stay.
void remove_show(AppState& app, const std::string& id);

}  // namespace vorlane::library
