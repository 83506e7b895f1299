#include "library/store.h"

namespace vorlane::library {
namespace {

constexpr std::string_view upsert_show_sql = R"sql(
  INSERT INTO shows(id,kind,title,author,cover,feed_url,link,description,updated_at) VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9)
  ON CONFLICT(id) DO UPDATE SET title=excluded.title, author=excluded.author, cover=COALESCE(excluded.cover, shows.cover),
    link=excluded.link, description=excluded.description, updated_at=excluded.updated_at)sql";

constexpr std::string_view upsert_episode_sql = R"sql(
  INSERT INTO episodes(id,show_id,guid,title,published,duration,audio_url,video_id,link,cover,notes,
                       transcript_url,transcript_type,deep)
  VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14)
  ON CONFLICT(id) DO UPDATE SET title=excluded.title, published=excluded.published,
    duration=COALESCE(excluded.duration, episodes.duration), audio_url=COALESCE(excluded.audio_url, episodes.audio_url),
    link=excluded.link, cover=COALESCE(excluded.cover, episodes.cover), notes=COALESCE(excluded.notes, episodes.notes),
    transcript_url=excluded.transcript_url, transcript_type=excluded.transcript_type, deep=excluded.deep)sql";

void write_episodes(Database& db, std::span<const Episode> episodes) {
  Statement upsert = db.prepare(upsert_episode_sql);
  for (const Episode& each : episodes) {
    upsert.run(each.id, each.show_id, each.guid, each.title, each.published, each.duration, each.audio_url,
               each.video_id, each.link, each.cover, each.notes, each.transcript_url, each.transcript_type, each.deep);
  }
}

}  // namespace

void upsert_show(Database& db, const Show& show, std::span<const Episode> episodes) {
  Transaction transaction(db);
  db.prepare(upsert_show_sql)
      .run(show.id, show.kind, show.title, show.author, show.cover, show.feed_url, show.link, show.description,
           show.updated_at);
  write_episodes(db, episodes);
  transaction.commit();
}

void upsert_episodes(Database& db, std::span<const Episode> episodes) {
  Transaction transaction(db);
  write_episodes(db, episodes);
  transaction.commit();
}

void remove_show(AppState& app, const std::string& id) {
  const auto db = app.db.lock();
  Transaction transaction(*db);
  db->prepare("DELETE FROM episodes WHERE show_id=?1 AND id NOT IN (SELECT episode_id FROM transcripts)").run(id);
  db->prepare("DELETE FROM shows WHERE id=?1").run(id);
  transaction.commit();
}

}  // namespace vorlane::library
