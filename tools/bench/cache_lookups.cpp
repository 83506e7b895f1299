// A yardstick: looks up every key of a database's translation cache, and prints how many milliseconds that took.
#include <sqlite3.h>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string first_column(sqlite3_stmt* statement) {
  return reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
}

}  // namespace

int main(int count, char** words) {
  sqlite3* db = nullptr;
  if (count != 2 || sqlite3_open_v2(words[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 1;

  sqlite3_stmt* statement = nullptr;
  std::vector<std::string> keys;
  sqlite3_prepare_v2(db, "SELECT key FROM tr_cache ORDER BY rowid", -1, &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) keys.push_back(first_column(statement));
  sqlite3_finalize(statement);

  const auto start = std::chrono::steady_clock::now();
  std::vector<std::string> values;
  sqlite3_prepare_v2(db, "SELECT value FROM tr_cache WHERE key=?1", -1, &statement, nullptr);
  for (const std::string& key : keys) {
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
    if (sqlite3_step(statement) != SQLITE_ROW) return 1;
    values.push_back(first_column(statement));
    sqlite3_reset(statement);
  }
  std::cout << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() << '\n';
}
