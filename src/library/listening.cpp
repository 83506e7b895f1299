#include "library/listening.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "base/json.h"

namespace vorlane::library {
namespace {

/// A position of 0 means never played.
constexpr double earliest_position = 0.01;
/// The page reports far more often, so more than this is a clock that jumped.
constexpr double longest_report = 120;

constexpr std::string_view log_listen_upsert = R"sql(
  INSERT INTO listens(day,hour,episode_id,show_id,seconds,translated) VALUES(?1,?2,?3,?4,?5,?6)
  ON CONFLICT(day,hour,episode_id) DO UPDATE
  SET seconds = seconds + excluded.seconds, translated = MAX(translated, excluded.translated))sql";

constexpr std::string_view statistics_query = R"sql(
  SELECT l.day, l.hour, l.episode_id, l.show_id, l.seconds, l.translated,
    COALESCE(s.title,''), COALESCE(s.kind,''), COALESCE(s.cover,''), COALESCE(e.title,''), COALESCE(e.video_id,''),
    COALESCE(e.duration,0), COALESCE(e.progress,0), COALESCE(e.published,0)
  FROM listens l LEFT JOIN shows s ON s.id = l.show_id LEFT JOIN episodes e ON e.id = l.episode_id
  WHERE l.day >= ?1 ORDER BY l.day)sql";

Json listen_row(const Row& row) {
  return {
      {"day", row.get<std::string>(0)},
      {"hour", row.get<int64_t>(1)},
      {"episodeId", row.get<std::string>(2)},
      {"showId", row.get<std::string>(3)},
      {"seconds", row.get<double>(4)},
      {"translated", row.get<int64_t>(5) == 1},
      {"showTitle", row.get<std::string>(6)},
      {"kind", row.get<std::string>(7)},
      {"cover", row.get<std::string>(8)},
      {"episodeTitle", row.get<std::string>(9)},
      {"video", !row.get<std::string_view>(10).empty()},
      {"duration", row.get<double>(11)},
      {"progress", row.get<double>(12)},
      {"published", row.get<int64_t>(13)},
  };
}

void store_progress(Database& db, const std::string& id, double seconds) {
  db.prepare("UPDATE episodes SET progress=?2 WHERE id=?1").run(id, std::max(seconds, earliest_position));
}

}  // namespace

void set_progress(AppState& app, const std::string& id, double seconds) {
  const auto noted = app.noted_progress.lock();
  store_progress(*app.db.lock(), id, seconds);
  // The page saves later than it notes. Another episode's place may be saved while this one plays.
  if (*noted && (*noted)->episode_id == id) noted->reset();
}

void note_progress(AppState& app, const std::string& id, double seconds) {
  app.noted_progress.set(NotedProgress{id, seconds});
}

void store_noted_progress(AppState& app) {
  const auto noted = app.noted_progress.lock();
  if (!*noted) return;
  store_progress(*app.db.lock(), (*noted)->episode_id, (*noted)->seconds);
  noted->reset();
}

void log_listen(AppState& app, const std::string& episode_id, const std::string& show_id, double seconds,
                bool translated) {
  const std::tm now = fmt::localtime(std::time(nullptr));
  app.db.lock()
      ->prepare(log_listen_upsert)
      .run(fmt::format("{:%Y-%m-%d}", now), now.tm_hour, episode_id, show_id, std::clamp(seconds, 0.0, longest_report),
           translated);
}

Json listening_stats(AppState& app, const std::string& since) {
  return app.db.lock()->prepare(statistics_query).all(listen_row, since);
}

}  // namespace vorlane::library
