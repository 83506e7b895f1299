#pragma once

#include <string>

#include "core/app_state.h"

namespace vorlane::library {

/// Writes the subscriptions into the Downloads folder, replacing an export of the same day. Answers the file's path.
std::string export_opml(AppState& app);

}  // namespace vorlane::library
