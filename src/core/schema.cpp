#include "core/schema.h"

namespace vorlane {
namespace {

constexpr const char* schema = R"sql(
PRAGMA journal_mode=WAL;
-- In WAL mode NORMAL is still crash-safe, and commits stop waiting on a disk flush each time.
PRAGMA synchronous=NORMAL;
PRAGMA busy_timeout=5000;
CREATE TABLE IF NOT EXISTS shows(
  id TEXT PRIMARY KEY, kind TEXT NOT NULL, title TEXT NOT NULL, author TEXT, cover TEXT,
  feed_url TEXT NOT NULL, link TEXT, description TEXT, updated_at INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS episodes(
  id TEXT PRIMARY KEY, show_id TEXT NOT NULL, guid TEXT NOT NULL, title TEXT NOT NULL,
  published INTEGER, duration REAL, audio_url TEXT, video_id TEXT, link TEXT, cover TEXT, notes TEXT,
  transcript_url TEXT, transcript_type TEXT, progress REAL NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS episodes_show ON episodes(show_id, published DESC);
CREATE INDEX IF NOT EXISTS episodes_published ON episodes(published DESC);
-- For the unplayed counts and the recent list, which would otherwise read every row with its notes.
CREATE INDEX IF NOT EXISTS episodes_progress ON episodes(show_id, progress);
CREATE INDEX IF NOT EXISTS episodes_played ON episodes(progress) WHERE progress > 0;
CREATE TABLE IF NOT EXISTS transcripts(
  episode_id TEXT PRIMARY KEY, source TEXT NOT NULL, language TEXT NOT NULL, segments TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS blobs(
  episode_id TEXT NOT NULL, kind TEXT NOT NULL, data TEXT NOT NULL, PRIMARY KEY(episode_id, kind));
CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tr_cache(key TEXT PRIMARY KEY, value TEXT NOT NULL);
-- Time actually spent listening (playing, not seeking), per local day and hour, for 我的收听.
CREATE TABLE IF NOT EXISTS listens(day TEXT NOT NULL, hour INTEGER NOT NULL, episode_id TEXT NOT NULL, show_id TEXT NOT NULL,
  seconds REAL NOT NULL, translated INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(day, hour, episode_id));
)sql";

void migrate(Database& db) {
  if (db.prepare("SELECT COUNT(*) FROM pragma_table_info('episodes') WHERE name='deep'").value<int64_t>() > 0) return;
  Transaction transaction(db);
  db.run_batch(
      "ALTER TABLE episodes ADD COLUMN deep INTEGER NOT NULL DEFAULT 0;"
      "UPDATE episodes SET deep=1 WHERE transcript_type='brenik';");
  transaction.commit();
}

}  // namespace

Database open_database(const Path& data_dir) {
  // Two instances that start together must not both migrate, and SQLite does not wait to switch the journal.
  const platform::FolderLock lock(data_dir);
  Database db(database_file(data_dir));
  db.run_batch(schema);
  migrate(db);
  // The built-in show owns the episodes that were opened on their own.
  db.run_batch(
      "INSERT OR IGNORE INTO shows(id,kind,title,feed_url,updated_at) VALUES('single','single','单独打开','',0)");
  return db;
}

}  // namespace vorlane
