#include "core/database.h"

#include "base/error.h"
#include "base/utf8.h"

namespace vorlane {
namespace {

constexpr int busy_timeout_ms = 5000;

bool is_disk_full(sqlite3* connection) {
  const int primary = sqlite3_errcode(connection) & 0xff;
  return primary == SQLITE_FULL || (primary == SQLITE_IOERR && sqlite3_system_errno(connection) == ENOSPC);
}

bool is_damaged(sqlite3* connection) {
  const int primary = sqlite3_errcode(connection) & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

[[noreturn]] void throw_last_error(sqlite3* connection) {
  if (is_disk_full(connection)) throw DiskFull();
  // The listener needs to know which file, to restore it from a backup or to move it aside.
  if (is_damaged(connection)) throw Error("节目库文件已损坏，读不出来：{}", sqlite3_db_filename(connection, "main"));
  throw Error(sqlite3_errmsg(connection));
}

}  // namespace

int64_t Row::integer(int column) const {
  if (sqlite3_column_type(statement_, column) != SQLITE_INTEGER) throw_wrong_type(column);
  return sqlite3_column_int64(statement_, column);
}

double Row::real(int column) const {
  const int type = sqlite3_column_type(statement_, column);
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) throw_wrong_type(column);
  return sqlite3_column_double(statement_, column);
}

std::string_view Row::text(int column) const {
  if (sqlite3_column_type(statement_, column) != SQLITE_TEXT) throw_wrong_type(column);
  const auto* const bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const std::string_view text(bytes, sqlite3_column_bytes(statement_, column));
  if (!is_valid_utf8(text)) throw_wrong_type(column);
  return text;
}

std::string_view Row::bytes(int column) const {
  const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

void Row::throw_wrong_type(int column) const {
  const char* const name = sqlite3_column_name(statement_, column);
  // Only a damaged file, or another program, stores such a value.
  throw Error("节目库里有一条记录已损坏，读不出来（{}）", name != nullptr ? name : std::to_string(column));
}

Statement::Statement(sqlite3* connection, std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    throw_last_error(connection);
  }
  handle_.reset(statement);
}

void Statement::bind_text(int index, std::string_view text) {
  if (!is_valid_utf8(text)) {
    // Stored as it is, such a text would make every list that holds its row unreadable.
    const std::string valid = to_valid_utf8(std::string(text));
    return check(sqlite3_bind_text64(handle_.get(), index, valid.data(), valid.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  }
  const char* const bytes = text.empty() ? "" : text.data();  // A null pointer would bind NULL.
  check(sqlite3_bind_text64(handle_.get(), index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void Statement::check(int result) {
  if (result != SQLITE_OK) throw Error(sqlite3_errstr(result));
}

bool Statement::step() {
  const int result = sqlite3_step(handle_.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) throw_last_error(sqlite3_db_handle(handle_.get()));
  return result == SQLITE_ROW;
}

Database::Database(const Path& file, Access access) {
  const int mode = access == Access::read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, mode | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  handle_.reset(connection);
  if (result != SQLITE_OK) throw_last_error(connection);
  sqlite3_extended_result_codes(connection, 1);
  sqlite3_busy_timeout(connection, busy_timeout_ms);
}

void Database::run_batch(const char* sql) {
  if (sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw_last_error(handle_.get());
}

Transaction::Transaction(Database& db) : db_(db) {
  db_.run_batch("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  sqlite3* const connection = db_.handle_.get();
  if (sqlite3_get_autocommit(connection) == 0) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  db_.run_batch("COMMIT");
}

}  // namespace vorlane
