#pragma once

#include <string>

#include "core/app_state.h"

namespace vorlane {

/// Writes a picture that the page drew into the user's Downloads folder, under a free name, and answers its path.
std::string save_image(AppState& app, const std::string& name, const std::string& base64);

}  // namespace vorlane
