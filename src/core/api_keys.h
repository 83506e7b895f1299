#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"

// Keys live in the credential store and nowhere else. Its calls can block, so none runs on the window's thread.
namespace vorlane {

/// None when there is no such entry, and when the store fails.
std::optional<std::string> get_api_key(AppState& app, const std::string& entry);
/// The key of the first of these credential entries that has one, else the empty text.
std::string first_key(AppState& app, const std::vector<std::string>& entries);
bool has_api_key(AppState& app, const std::string& entry);
/// Stores the trimmed key. An empty one deletes the entry.
void set_api_key(AppState& app, const std::string& entry, const std::string& key);

}  // namespace vorlane
