#pragma once

#include <span>
#include <string>
#include <vector>

#include "transcripts/translation/engines.h"

namespace vorlane::transcripts {

/// Texts that travel in one request, a line each.
using Batch = std::vector<std::string>;

/// Groups the texts in order. The budget is in characters, and a text that alone exceeds it is cut.
std::vector<Batch> batch_texts(std::span<const std::string> texts, size_t budget);

/// One translation for each text.
std::vector<std::string> translate_batch(AppState& app, const Batch& batch, std::string_view target,
                                         TranslationEngine engine);

}  // namespace vorlane::transcripts
