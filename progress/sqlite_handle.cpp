/*
 * Wraps a SQLite connection and its prepared statements, turning result codes into exceptions. A
 * statement is prepared, bound, stepped through its rows and reset before it is bound again. It
 * keeps a pointer to its database for reporting errors, so the database must outlive it.
 */
#include "progress/sqlite_handle.h"

#include <utility>

namespace zm::progress {

bool StoreError::Damaged() const {
  // Extended codes keep the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = code_ & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Database::Database(const std::filesystem::path& file, Mode mode) {
  const int flags =
      mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int rc = sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before the close. SQLite may hand back a
    // handle even when opening fails, and a throwing constructor runs no destructor, hence the
    // close here.
    const std::string what = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError(rc, file.string() + ": " + what);
  }
  sqlite3_extended_result_codes(db_, 1);
  // A reader (zmstats) and the trainer's save may meet; the one waits for the other.
  sqlite3_busy_timeout(db_, 5000);
}

// sqlite3_close does not close a connection that still has unfinalized statements, so every
// Statement must be gone by now.
Database::~Database() { sqlite3_close(db_); }

// sqlite3_errmsg describes the latest call on the connection, so call this before making another.
void Database::Fail(int code) const { throw StoreError(code, sqlite3_errmsg(db_)); }

void Database::Exec(const char* sql) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Fail(rc);
}

// Only the first statement in `sql` is compiled; Exec runs a whole list separated by semicolons.
Statement Database::Prepare(std::string_view sql) { return Statement(*this, sql); }

std::int64_t Database::IntegerOf(const char* sql) {
  Statement statement(*this, sql);
  return statement.Step() ? statement.Integer(0) : 0;
}

Statement::Statement(Database& db, std::string_view sql) : db_(&db) {
  const int rc =
      sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) db.Fail(rc);
}

// The source is left with a null statement, which sqlite3_finalize ignores, so the statement is
// finalized once.
Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, std::int64_t value) {
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) db_->Fail(rc);
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  const int rc = sqlite3_bind_double(stmt_, index, value);
  if (rc != SQLITE_OK) db_->Fail(rc);
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  // An empty view may point nowhere, which SQLite would store as NULL.
  const char* bytes = text.data() ? text.data() : "";
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` may be a temporary.
  const int rc =
      sqlite3_bind_text64(stmt_, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) db_->Fail(rc);
  return *this;
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Resetting ends the failed execution, so the statement does not stay active while the exception
  // travels up.
  sqlite3_reset(stmt_);
  db_->Fail(rc);
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bindings; clearing them makes a parameter left unbound NULL instead of
  // the previous row's value.
  sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }

// The view lasts until the next Step, Reset or destruction, so copy what must live longer. NULL
// reads as empty; IsNull tells the two apart. The text is fetched before its length, so that the
// length is that of the UTF-8 form.
std::string_view Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

}  // namespace zm::progress
