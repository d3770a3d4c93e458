#include "progress/store_schema.h"

#include <array>
#include <string>

namespace zm::progress {
namespace {

// Step n brings a store of version n to version n + 1. A release that changes the tables adds
// a step and never edits one that has shipped.
constexpr std::array<const char*, kSchemaVersion> kSteps = {
    // 0 -> 1: the first release.
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " at TEXT NOT NULL,"
    " unit TEXT NOT NULL,"
    " item TEXT NOT NULL,"
    " expected TEXT NOT NULL,"
    " typed TEXT NOT NULL,"
    " right INTEGER NOT NULL,"
    " hinted INTEGER NOT NULL,"
    " ms INTEGER NOT NULL,"
    " source TEXT NOT NULL);"
    "CREATE INDEX answers_by_item ON answers (item, at);"
    "CREATE TABLE typing_runs ("
    " id INTEGER PRIMARY KEY,"
    " at TEXT NOT NULL,"
    " text_name TEXT NOT NULL,"
    " characters INTEGER NOT NULL,"
    " typed_characters INTEGER NOT NULL,"
    " keys INTEGER NOT NULL,"
    " ms INTEGER NOT NULL,"
    " backspaces INTEGER NOT NULL,"
    " retyped INTEGER NOT NULL,"
    " wrong INTEGER NOT NULL,"
    " extra_candidates INTEGER NOT NULL,"
    " word_characters INTEGER NOT NULL,"
    " ideal_keys INTEGER NOT NULL,"
    " estimated INTEGER NOT NULL);"
    // Every item answered: its review schedule (the memory state after its last review day)
    // and its latest answers, from which the roots' confidence is drawn without reading the
    // whole log.
    "CREATE TABLE reviews ("
    " item TEXT PRIMARY KEY,"
    " unit TEXT NOT NULL,"
    " stability REAL NOT NULL,"
    " difficulty REAL NOT NULL,"
    " last_day TEXT NOT NULL,"
    " due_day TEXT NOT NULL,"
    " reps INTEGER NOT NULL,"
    " lapses INTEGER NOT NULL,"
    " recent TEXT NOT NULL);"
    "CREATE INDEX reviews_by_due ON reviews (due_day);"
    // Each day's answers, right answers, and the characters and milliseconds of the right
    // answers that were timed, for the speed and accuracy by day without reading the whole log.
    "CREATE TABLE days ("
    " day TEXT PRIMARY KEY,"
    " answers INTEGER NOT NULL,"
    " right INTEGER NOT NULL,"
    " timed_characters INTEGER NOT NULL,"
    " timed_ms INTEGER NOT NULL);"
    // The learner's choices for the progress page: the slow and target times, the review size.
    "CREATE TABLE settings (name TEXT PRIMARY KEY, value INTEGER NOT NULL);",
};

}  // namespace

bool MigrateStore(Database& db) {
  for (;;) {
    db.Exec("BEGIN IMMEDIATE");
    const std::int64_t version = db.IntegerOf("PRAGMA user_version");
    if (version >= kSchemaVersion || version < 0) {
      db.Exec("COMMIT");
      return version == kSchemaVersion;
    }
    try {
      db.Exec(kSteps[static_cast<std::size_t>(version)]);
      db.Exec(("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
      db.Exec("COMMIT");
    } catch (...) {
      sqlite3_exec(db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
}

void CheckStoreTables(Database& db) {
  // Preparing names every column; a table or column missing fails here, not in a save.
  db.Prepare(
      "SELECT at, unit, item, expected, typed, right, hinted, ms, source FROM answers LIMIT 0");
  db.Prepare(
      "SELECT at, text_name, characters, typed_characters, keys, ms, backspaces, retyped, wrong,"
      " extra_candidates, word_characters, ideal_keys, estimated FROM typing_runs LIMIT 0");
  db.Prepare(
      "SELECT item, unit, stability, difficulty, last_day, due_day, reps, lapses, recent FROM "
      "reviews LIMIT 0");
  db.Prepare("SELECT day, answers, right, timed_characters, timed_ms FROM days LIMIT 0");
  db.Prepare("SELECT name, value FROM settings LIMIT 0");
}

}  // namespace zm::progress
