#pragma once

#include <optional>
#include <string>

#include "core/app_state.h"

namespace vorlane::speech {

/// Has Doubao read the text aloud, and answers a WAV file in Base64.
std::string tts_speak(AppState& app, const std::string& text, const std::string& voice,
                      const std::optional<std::string>& resource);

}  // namespace vorlane::speech
