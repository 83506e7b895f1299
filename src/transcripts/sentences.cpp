#include "transcripts/sentences.h"

#include <unicode/brkiter.h>
#include <unicode/filteredbrk.h>
#include <unicode/utext.h>

#include <cmath>
#include <memory>

#include "base/error.h"
#include "base/text.h"
#include "base/utf8.h"

namespace vorlane::transcripts {
namespace {

constexpr std::u32string_view sentence_ends = U".?!。？！…\"”";
constexpr char32_t first_east_asian_character = 0x2E81;

/// In speech these go on with a name. ICU's own list lacks "Dr." and has words that end sentences, such as "OK.".
constexpr const char16_t* abbreviations[] = {u"Mr.", u"Mrs.", u"Ms.", u"Dr.", u"Prof.", u"St.", u"vs."};

/// Follows Unicode's rules, which serve every script.
std::unique_ptr<icu::BreakIterator> sentence_breaks() {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::FilteredBreakIteratorBuilder> filter(
      icu::FilteredBreakIteratorBuilder::createEmptyInstance(status));
  for (const char16_t* abbreviation : abbreviations) filter->suppressBreakAfter(abbreviation, status);
  std::unique_ptr<icu::BreakIterator> breaks(filter->wrapIteratorWithFilter(
      icu::BreakIterator::createSentenceInstance(icu::Locale::getRoot(), status), status));
  if (U_FAILURE(status) != 0) throw Error("cannot split sentences: {}", u_errorName(status));
  return breaks;
}

std::vector<std::string_view> sentences_of(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUTextPointer characters(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
  const auto breaks = sentence_breaks();
  breaks->setText(characters.getAlias(), status);

  std::vector<std::string_view> sentences;
  for (int32_t from = breaks->first(), to = 0; (to = breaks->next()) != icu::BreakIterator::DONE; from = to) {
    if (const auto sentence = trim(text.substr(from, to - from)); !sentence.empty()) sentences.push_back(sentence);
  }
  return sentences;
}

}  // namespace

bool ends_sentence(std::string_view text) {
  text = trim(text);
  return !text.empty() && sentence_ends.find(take_last_character(text)) != std::u32string_view::npos;
}

void append_piece(std::string& text, std::string_view piece) {
  auto rest = piece;
  const bool east_asian = !rest.empty() && take_first_character(rest) >= first_east_asian_character;
  if (!text.empty() && !east_asian) text += ' ';
  text += piece;
}

std::vector<Segment> split_sentences(std::string_view text, double start, double end) {
  const auto sentences = sentences_of(text);
  size_t total = 0;
  for (const auto sentence : sentences) total += count_characters(sentence);
  const auto time_after = [&](size_t characters) {
    return std::lerp(start, end, static_cast<double>(characters) / static_cast<double>(total));
  };

  std::vector<Segment> segments;
  size_t spoken = 0;
  for (const auto sentence : sentences) {
    const double from = time_after(spoken);
    spoken += count_characters(sentence);
    segments.push_back({from, time_after(spoken), std::string(sentence)});
  }
  return segments;
}

}  // namespace vorlane::transcripts
