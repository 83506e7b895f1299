#pragma once

#include <sqlite3.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/traits.h"
#include "platform/files.h"

// A thin layer over SQLite. Every failure throws SQLite's own message, but a full disk throws `DiskFull`.
namespace vorlane {

/// A column's bytes as they are stored, whatever their type: for a value that may be damaged.
struct StoredBytes {
  std::string bytes;
};

/// The row that a statement stands on.
class Row {
 public:
  explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

  /// Texts, integers, booleans, doubles and optionals of them; another storage class is an error.
  /// A `std::string_view` lasts until the next row.
  template <class Value>
  Value get(int column) const {
    if constexpr (is_optional<Value>) {
      if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
      return get<typename Value::value_type>(column);
    } else if constexpr (std::integral<Value>) {
      return static_cast<Value>(integer(column));
    } else if constexpr (std::floating_point<Value>) {
      return real(column);
    } else if constexpr (std::same_as<Value, StoredBytes>) {
      return StoredBytes{std::string(bytes(column))};
    } else {
      return Value(text(column));
    }
  }

 private:
  int64_t integer(int column) const;
  double real(int column) const;
  std::string_view text(int column) const;
  std::string_view bytes(int column) const;
  [[noreturn]] void throw_wrong_type(int column) const;

  sqlite3_stmt* statement_;
};

/// A prepared statement. Each use binds its parameters ?1, ?2, … anew, so one statement can serve a whole loop.
class Statement {
 public:
  Statement(sqlite3* connection, std::string_view sql);

  void run(const auto&... parameters) {
    const Use use(*this, parameters...);
    while (step()) {
    }
  }

  void for_each(const auto& visit_row, const auto&... parameters) {
    const Use use(*this, parameters...);
    while (step()) visit_row(row());
  }

  /// What `read_row` makes of the first row, if there is one.
  auto first(const auto& read_row, const auto&... parameters) {
    const Use use(*this, parameters...);
    return step() ? std::make_optional(read_row(row())) : std::nullopt;
  }

  auto all(const auto& read_row, const auto&... parameters) {
    std::vector<decltype(read_row(row()))> records;
    for_each([&](const Row& each) { records.push_back(read_row(each)); }, parameters...);
    return records;
  }

  /// The first column of the first row.
  template <class Value>
  std::optional<Value> value(const auto&... parameters) {
    return first([](const Row& found) { return found.get<Value>(0); }, parameters...);
  }

 private:
  /// Texts are bound without a copy, so a use ends before its parameters do.
  class Use {
   public:
    explicit Use(Statement& statement, const auto&... parameters) : statement_(statement.handle_.get()) {
      [[maybe_unused]] int index = 0;  // NOLINT(misc-const-correctness): only without parameters
      (statement.bind(++index, parameters), ...);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    ~Use() {
      sqlite3_reset(statement_);
      sqlite3_clear_bindings(statement_);
    }

   private:
    sqlite3_stmt* statement_;
  };

  template <class Value>
  void bind(int index, const Value& value) {
    if constexpr (is_optional<Value>) {
      value ? bind(index, *value) : check(sqlite3_bind_null(handle_.get(), index));
    } else if constexpr (std::integral<Value>) {
      check(sqlite3_bind_int64(handle_.get(), index, static_cast<int64_t>(value)));
    } else if constexpr (std::floating_point<Value>) {
      check(sqlite3_bind_double(handle_.get(), index, value));
    } else {
      bind_text(index, value);
    }
  }

  void bind_text(int index, std::string_view text);
  static void check(int result);
  bool step();
  Row row() const { return Row(handle_.get()); }

  Handle<sqlite3_stmt, sqlite3_finalize> handle_;
};

/// One connection. It has no lock of its own.
class Database {
 public:
  enum class Access { read_write, read_only };

  explicit Database(const Path& file, Access access = Access::read_write);

  Statement prepare(std::string_view sql) { return {handle_.get(), sql}; }
  /// Runs statements without parameters in order, up to the first that fails.
  void run_batch(const char* sql);
  /// Moves what the write-ahead log holds into the database file, which then holds everything by itself.
  void checkpoint() { run_batch("PRAGMA wal_checkpoint(TRUNCATE)"); }

 private:
  friend class Transaction;

  Handle<sqlite3, sqlite3_close_v2> handle_;
};

/// Takes the write lock at once, and rolls back unless it was committed.
class [[nodiscard]] Transaction {
 public:
  explicit Transaction(Database& db);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void commit();

 private:
  Database& db_;
};

}  // namespace vorlane
