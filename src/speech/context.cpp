#include "speech/context.h"

#include <algorithm>

#include "base/json.h"
#include "base/pattern.h"
#include "base/text.h"
#include "base/utf8.h"
#include "core/settings.h"
#include "transcripts/cleaning.h"

namespace vorlane::speech {
namespace {

constexpr size_t most_hot_words = 40;
constexpr size_t longest_hot_word = 40;
// In bytes, which go better with tokens than characters do. Whisper heeds about 220 tokens.
constexpr size_t introduction_room = 240;
constexpr size_t hot_word_room = 360;

/// One line without tags, addresses and control characters.
std::string prose_of(std::string_view notes) {
  static const Pattern noise(R"(<[^>]*>|https?://[^\s<]+|\pC)");
  static const Pattern controls(R"(\pC)");
  return controls.replace_all(transcripts::clean_caption_text(noise.replace_all(notes, " ")), "");
}

/// Titles in Chinese marks, runs of capitalised words, and words with a capital inside.
std::vector<std::string> names_in(std::string_view prose) {
  static const Pattern name(
      R"([《「]([^》」]+)[》」]|(\p{Lu}\p{Ll}+(?: \p{Lu}\p{Ll}+){1,2}\b|\p{Ll}*\p{Lu}\p{Ll}*\p{Lu}[\p{Latin}\d]*))");
  std::vector<std::string> names;
  for (size_t from = 0; const auto match = name.find(prose, from);) {
    names.emplace_back((*match)[1].empty() ? (*match)[2] : (*match)[1]);
    from = match->front().end() - prose.begin();
  }
  return names;
}

std::vector<std::string> glossary_words(const Json& glossary) {
  std::vector<std::string> words;
  for (const Json& term : elements_at(glossary, "terms")) words.push_back(text_at(term, "src").value_or(""));
  for (const Json& speaker : elements_at(glossary, "speakers")) words.push_back(text_at(speaker, "name").value_or(""));
  return words;
}

void add_hot_words(std::vector<std::string>& words, const std::vector<std::string>& candidates) {
  for (const std::string& candidate : candidates) {
    if (words.size() == most_hot_words) return;
    std::string word = prose_of(replace_all(candidate, ",", " "));
    const auto is_same = [&](const std::string& known) { return equals_ignoring_ascii_case(known, word); };
    if (word.empty() || count_characters(word) > longest_hot_word || std::ranges::any_of(words, is_same)) continue;
    words.push_back(std::move(word));
  }
}

std::string_view shortened(std::string_view text, size_t most_bytes) {
  text = first_characters(text, most_bytes);
  while (text.size() > most_bytes) take_last_character(text);
  return text;
}

/// The names come last, since an engine keeps the end of a prompt that is too long for it.
std::string prompt_of(std::string_view introduction, const std::vector<std::string>& hot_words) {
  std::string names;
  for (const std::string& word : hot_words) {
    if (names.size() + word.size() > hot_word_room) break;
    names += (names.empty() ? "" : ", ") + word;
  }
  if (!names.empty()) names += '.';
  return std::string(trim(fmt::format("{} {}", shortened(introduction, introduction_room), names)));
}

}  // namespace

RecognitionContext recognition_context(AppState& app, const Episode& episode) {
  if (!boolean_at(get_settings(app), "useShowNotes").value_or(true)) return {};
  const std::string full_notes = get_blob(app, episode.id, "notes-full").value_or("");
  const std::string notes = prose_of(full_notes.empty() ? episode.notes.value_or("") : full_notes);
  const std::string title = prose_of(episode.title);
  const Json glossary = try_parse_json(get_blob(app, episode.id, "ctx").value_or("")).value_or(Json());

  RecognitionContext context;
  add_hot_words(context.hot_words, glossary_words(glossary));
  add_hot_words(context.hot_words, names_in(title));
  add_hot_words(context.hot_words, names_in(notes));
  context.prompt = prompt_of(title.empty() ? notes : title + ". " + notes, context.hot_words);
  return context;
}

}  // namespace vorlane::speech
