#include "library/lists.h"

namespace vorlane::library {
namespace {

constexpr int64_t default_limit = 300;
constexpr int64_t recent_limit = 60;

Statement select_shows(Database& db, std::string_view unplayed, std::string_view clauses) {
  return db.prepare(fmt::format(
      "SELECT s.id,s.kind,s.title,s.author,s.cover,s.feed_url,s.link,s.description,s.updated_at,{} FROM shows s {}",
      unplayed, clauses));
}

Statement select_episodes(Database& db, std::string_view clauses) {
  return db.prepare(
      fmt::format("SELECT {} FROM episodes e LEFT JOIN shows s ON s.id=e.show_id {}", episode_list_columns(), clauses));
}

Show show_from_row(const Row& row) {
  using OptionalText = std::optional<std::string>;
  return {
      .id = row.get<std::string>(0),
      .kind = row.get<std::string>(1),
      .title = row.get<std::string>(2),
      .author = row.get<OptionalText>(3),
      .cover = row.get<OptionalText>(4),
      .feed_url = row.get<std::string>(5),
      .link = row.get<OptionalText>(6),
      .description = row.get<OptionalText>(7),
      .updated_at = row.get<int64_t>(8),
      .unplayed = row.get<int64_t>(9),
  };
}

}  // namespace

std::vector<Show> query_shows(Database& db) {
  return select_shows(db, "(SELECT COUNT(*) FROM episodes e WHERE e.show_id=s.id AND e.progress=0)",
                      "WHERE s.kind != 'single' ORDER BY s.title COLLATE NOCASE")
      .all(show_from_row);
}

Show require_show(Database& db, std::string_view id) {
  auto show = select_shows(db, "0", "WHERE s.id=?1").first(show_from_row, id);
  if (!show) throw episode_not_found_error();
  return std::move(*show);
}

std::vector<Episode> query_episodes(Database& db, const std::optional<std::string>& show_id, int64_t limit) {
  if (!show_id) {
    return select_episodes(db, "WHERE s.kind != 'single' ORDER BY e.published DESC LIMIT ?1")
        .all(episode_from_row, limit);
  }
  return select_episodes(db, "WHERE e.show_id=?2 ORDER BY e.published DESC LIMIT ?1")
      .all(episode_from_row, limit, *show_id);
}

std::vector<Show> list_shows(AppState& app) {
  return query_shows(*app.db.lock());
}

std::vector<Episode> list_episodes(AppState& app, const std::optional<std::string>& show_id,
                                   std::optional<int64_t> limit) {
  return query_episodes(*app.db.lock(), show_id, limit.value_or(default_limit));
}

std::vector<Episode> recent_episodes(AppState& app) {
  // Each arm of the union reads an index, where one condition with ORs would read every row.
  constexpr std::string_view clauses = R"sql(
    WHERE e.rowid IN (
      SELECT rowid FROM episodes WHERE progress > 0
      UNION ALL SELECT rowid FROM episodes WHERE id IN (SELECT episode_id FROM transcripts)
      UNION ALL SELECT rowid FROM episodes WHERE show_id IN (SELECT id FROM shows WHERE kind='single'))
    ORDER BY e.rowid DESC LIMIT ?1)sql";
  return select_episodes(*app.db.lock(), clauses).all(episode_from_row, recent_limit);
}

std::optional<Episode> get_episode(AppState& app, const std::string& id) {
  return read_episode_row(*app.db.lock(), id);
}

}  // namespace vorlane::library
