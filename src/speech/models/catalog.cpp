#include "speech/models/catalog.h"

#include <cstring>

namespace vorlane::speech {

std::optional<ModelFamily> family_by_start(std::string_view start) {
  if (start.starts_with("GGUF")) return ModelFamily::qwen3;
  if (!start.starts_with("lmgg") || start.size() < 8) return std::nullopt;

  // Voice detectors and old language models have the same mark, but not the size of Whisper's vocabulary.
  uint32_t vocabulary = 0;
  std::memcpy(&vocabulary, &start[4], sizeof vocabulary);
  return vocabulary >= 51'864 && vocabulary <= 51'866 ? std::optional(ModelFamily::whisper) : std::nullopt;
}

}  // namespace vorlane::speech
