#pragma once

#include <string>
#include <string_view>

#include "core/app_state.h"

// The two translation endpoints. Each call is one request, which is not repeated.
namespace vorlane::transcripts {

using TranslationEngine = std::string (*)(AppState& app, std::string_view text, std::string_view target);

std::string google_translate(AppState& app, std::string_view text, std::string_view target);
std::string brenik_translate(AppState& app, std::string_view text, std::string_view target);

}  // namespace vorlane::transcripts
