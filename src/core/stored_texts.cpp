#include "core/stored_texts.h"

#include "base/attempt.h"
#include "base/digest.h"
#include "base/error.h"
#include "base/json.h"
#include "base/random.h"
#include "base/utf8.h"

namespace vorlane {

std::optional<std::string> get_setting(Database& db, std::string_view key) {
  return db.prepare("SELECT value FROM settings WHERE key=?1").value<std::string>(key);
}

void put_setting(Database& db, std::string_view key, std::string_view value) {
  db.prepare("INSERT OR REPLACE INTO settings(key,value) VALUES(?1,?2)").run(key, value);
}

std::optional<std::string> get_setting_as_stored(Database& db, std::string_view key) {
  const auto read = [](const Row& row) { return row.get<StoredBytes>(0).bytes; };
  return db.prepare("SELECT value FROM settings WHERE key=?1").first(read, key);
}

std::optional<Json> get_json_setting(Database& db, std::string_view key) {
  // Bytes that are not a valid text are no JSON either.
  return try_parse_json(get_setting_as_stored(db, key).value_or(""));
}

void remove_setting(Database& db, std::string_view key, std::string_view stored) {
  // Compared as digits, since a parameter is bound as a valid text.
  db.prepare("DELETE FROM settings WHERE key=?1 AND lower(hex(value))=?2").run(key, to_hex(stored));
}

std::string install_id(Database& db) {
  // An unreadable id is replaced.
  if (auto stored = attempt([&] { return get_setting(db, "install"); }).value_or(std::nullopt)) return *stored;
  std::string id = random_uuid();
  // If it cannot be stored, the next call makes another.
  attempt([&] { put_setting(db, "install", id); });
  return id;
}

std::optional<std::string> fetch_blob(Database& db, std::string_view owner, std::string_view kind) {
  // A page that could not read a conversation would save the next question over it.
  const auto read = [](const Row& row) { return to_valid_utf8(row.get<StoredBytes>(0).bytes); };
  return db.prepare("SELECT data FROM blobs WHERE episode_id=?1 AND kind=?2").first(read, owner, kind);
}

void put_blob(Database& db, std::string_view owner, std::string_view kind, std::string_view data) {
  db.prepare("INSERT OR REPLACE INTO blobs(episode_id,kind,data) VALUES(?1,?2,?3)").run(owner, kind, data);
}

std::string tr_cache_key(std::string_view target_language, std::string_view source_text) {
  return short_id(fmt::format("{}|{}", target_language, source_text), 24);
}

std::optional<std::string> get_tr_cache(Database& db, std::string_view key) {
  return db.prepare("SELECT value FROM tr_cache WHERE key=?1").value<std::string>(key);
}

std::vector<std::optional<std::string>> get_tr_cache(Database& db, const std::vector<std::string>& keys) {
  Statement lookup = db.prepare("SELECT value FROM tr_cache WHERE key=?1");
  std::vector<std::optional<std::string>> values;
  values.reserve(keys.size());
  for (const std::string& key : keys) {
    values.push_back(attempt([&] { return lookup.value<std::string>(key); }).value_or(std::nullopt));
  }
  return values;
}

void put_tr_cache(Database& db, std::string_view key, std::string_view value) {
  db.prepare("INSERT OR REPLACE INTO tr_cache(key,value) VALUES(?1,?2)").run(key, value);
}

}  // namespace vorlane
