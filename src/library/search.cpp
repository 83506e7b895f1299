#include "library/search.h"

#include <algorithm>

#include "base/attempt.h"
#include "base/html_text.h"
#include "base/json_reader.h"
#include "core/schema.h"
#include "core/stored_texts.h"
#include "core/transcript.h"
#include "library/lists.h"
#include "library/search_query.h"

namespace vorlane::library {
namespace {

using Field = SearchHit::Field;

constexpr int64_t most_episodes = 5000;
constexpr const char* field_names[] = {"title", "notes", "transcript"};

/// A search can take a while, so it has a connection of its own and keeps no command waiting.
Database open_for_reading(const Path& file) {
  try {
    return Database(file, Database::Access::read_only);
  } catch (const Error& failure) {
    throw Error("{}: {}", failure.what(), file.string());
  }
}

/// A text that cannot be read is left out of the search.
std::optional<std::string> read_or_none(const auto& read) {
  return attempt(read).value_or(std::nullopt);
}

std::string with_translation(const std::string& text, const std::optional<std::string>& translation) {
  return translation ? text + ' ' + *translation : text;
}

std::string title_text(Database& db, const Episode& episode) {
  const std::string key = tr_cache_key(simplified_chinese, episode.title);
  return with_translation(episode.title, read_or_none([&] { return get_tr_cache(db, key); }));
}

std::string notes_text(Database& db, const Episode& episode) {
  const auto notes =
      db.prepare("SELECT notes FROM episodes WHERE id=?1 AND notes IS NOT NULL").value<std::string>(episode.id);
  return replace_tags(notes.value_or(""), " ");
}

std::optional<SearchHit> search_transcript(Database& db, const Episode& episode, const SearchQuery& query) {
  const std::string stored =
      read_or_none([&] {
        return db.prepare("SELECT segments FROM transcripts WHERE episode_id=?1").value<std::string>(episode.id);
      }).value_or("");
  const std::string chinese = read_or_none([&] { return fetch_blob(db, episode.id, "zh"); }).value_or("[]");
  if (!query.may_match_inside(stored + chinese)) return std::nullopt;

  const auto segments = attempt([&] { return parse_segments(stored); }).value_or(std::vector<Segment>());
  auto translations = attempt([&] { return read_json<Translations>(parse_json(chinese)); }).value_or(Translations());
  translations.resize(segments.size());
  for (size_t index = 0; index < segments.size(); ++index) {
    const std::string text = with_translation(segments[index].text, translations[index]);
    if (query.matches(text))
      return SearchHit{episode, Field::transcript, query.search_snippet(text), segments[index].start};
  }
  return std::nullopt;
}

std::optional<SearchHit> search_episode(Database& db, const Episode& episode, const SearchQuery& query) {
  if (query.matches(title_text(db, episode))) return SearchHit{episode, Field::title};
  if (const std::string notes = notes_text(db, episode); query.matches(notes)) {
    return SearchHit{episode, Field::notes, query.search_snippet(notes)};
  }
  return episode.has_transcript ? search_transcript(db, episode, query) : std::nullopt;
}

}  // namespace

void to_json(OrderedJson& json, const SearchHit& hit) {
  json = {
      {"episode", hit.episode},
      {"field", field_names[static_cast<size_t>(hit.field)]},
      {"snippet", hit.snippet},
      {"time", hit.time},
  };
}

std::vector<SearchHit> search_show(AppState& app, const std::string& show_id, const std::string& query) {
  const SearchQuery words(query);
  if (words.empty()) return {};
  Database db = open_for_reading(database_file(app.data_dir));
  std::vector<SearchHit> hits;
  for (const Episode& episode : query_episodes(db, show_id, most_episodes)) {
    if (auto hit = search_episode(db, episode, words)) hits.push_back(std::move(*hit));
  }
  std::ranges::stable_sort(hits, {}, &SearchHit::field);
  return hits;
}

}  // namespace vorlane::library
