#pragma once

#include <string>

#include "core/app_state.h"

namespace vorlane::speech {

/// Tries both hosts. The file appears in "models" only when it is whole and checked.
void download_model(AppState& app, const std::string& id, bool mirror_first);

}  // namespace vorlane::speech
