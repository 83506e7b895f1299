#include "transcripts/translation/batches.h"

#include <fmt/format.h>

#include "base/text.h"
#include "base/utf8.h"

namespace vorlane::transcripts {

std::vector<Batch> batch_texts(std::span<const std::string> texts, size_t budget) {
  std::vector<Batch> batches;
  size_t size = 0;
  for (const std::string& text : texts) {
    std::string line = replace_all(first_characters(text, budget), "\n", " ");
    const size_t with_line_feed = count_characters(line) + 1;
    if (batches.empty() || size + with_line_feed > budget) {
      batches.emplace_back();
      size = 0;
    }
    batches.back().push_back(std::move(line));
    size += with_line_feed;
  }
  return batches;
}

std::vector<std::string> translate_batch(AppState& app, const Batch& batch, std::string_view target,
                                         TranslationEngine engine) {
  const std::string answer = engine(app, fmt::to_string(fmt::join(batch, "\n")), target);
  if (batch.size() == 1) return {std::string(trim(answer))};

  std::vector<std::string> translations;
  if (const auto lines = split(answer, '\n'); lines.size() == batch.size()) {
    for (const auto line : lines) translations.emplace_back(trim(line));
  } else {
    // The engine has joined or broken lines, so there is no telling which belongs to which text.
    for (const std::string& text : batch) translations.emplace_back(trim(engine(app, text, target)));
  }
  return translations;
}

}  // namespace vorlane::transcripts
