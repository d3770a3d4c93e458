#pragma once
// SQLite's C API in the two shapes the store needs: an open database and a prepared statement
// with bound parameters, each closed by its destructor. Every failure throws StoreError with
// SQLite's result code, so that a damaged file can be told from a busy or full disk.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zm::progress {

class StoreError : public std::runtime_error {
 public:
  StoreError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int Code() const { return code_; }
  // The file is no database, or its pages contradict each other.
  bool Damaged() const;

 private:
  int code_;
};

class Statement;

class Database {
 public:
  enum class Mode { ReadWrite, ReadOnly };
  Database(const std::filesystem::path& file, Mode mode);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  void Exec(const char* sql);
  Statement Prepare(std::string_view sql);
  std::int64_t IntegerOf(const char* sql);  // the first column of the first row
  sqlite3* Handle() const { return db_; }
  [[noreturn]] void Fail(int code) const;

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(Database& db, std::string_view sql);
  Statement(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Parameters count from 1, as SQLite counts them.
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, double value);
  Statement& Bind(int index, std::string_view text);
  // True while a row is there to read; false once the statement is done.
  bool Step();
  void Reset();

  std::int64_t Integer(int column) const;
  double Real(int column) const;
  std::string_view Text(int column) const;
  bool IsNull(int column) const;

 private:
  Database* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace zm::progress
