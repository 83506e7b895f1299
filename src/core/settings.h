#pragma once

#include <optional>
#include <string>

#include "base/json_fwd.h"
#include "core/app_state.h"

// The page owns the settings and its blobs; the program stores them and heeds a few members.
namespace vorlane {

/// The stored object, or null when there is none that can be read. A stored text that cannot be read is moved into a
/// file of its own, which `take_unreadable_settings` then names.
Json get_settings(AppState& app);
/// Where unreadable settings were kept, once, for the page to tell the listener.
std::optional<std::string> take_unreadable_settings(AppState& app);
/// An invalid proxy fails the call before anything has changed.
void set_settings(AppState& app, const Json& settings);
/// At start, where a proxy that no longer works must not keep the window from opening.
void apply_stored_settings(AppState& app);

std::optional<std::string> get_blob(AppState& app, const std::string& episode_id, const std::string& kind);
void set_blob(AppState& app, const std::string& episode_id, const std::string& kind, const std::string& data);

}  // namespace vorlane
