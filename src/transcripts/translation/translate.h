#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "transcripts/store.h"

namespace vorlane::transcripts {

/// What the cache holds for each text. A failed lookup is a miss.
Translations cached_translations(AppState& app, const std::vector<std::string>& texts, std::string_view target);

/// One translation for each text, into simplified Chinese unless a target is given. A blank text gets an empty one.
std::vector<std::string> translate_texts(AppState& app, const std::vector<std::string>& texts,
                                         const std::optional<std::string>& target);

}  // namespace vorlane::transcripts
