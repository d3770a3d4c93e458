#include "progress/progress_store.h"

#include <system_error>
#include <utility>

#include "progress/day_figures.h"
#include "progress/review_schedule.h"
#include "progress/store_schema.h"

namespace zm::progress {
namespace {

// What SQLite says of a file that is there but will not serve as this store. A busy or locked
// store belongs to another process, and a full disk is no fault of the file: those are kept.
bool Unusable(const StoreError& error) {
  switch (error.Code() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
      return false;
    default:
      return true;
  }
}

// The first of NAME.damaged, NAME.damaged-2, ... that is not taken.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  std::filesystem::path aside = file;
  aside += ".damaged";
  for (int n = 2;
       std::filesystem::exists(aside) || std::filesystem::exists(aside.string() + "-wal"); ++n) {
    aside = file;
    aside += ".damaged-" + std::to_string(n);
  }
  return aside;
}

std::string NotReadable(const std::filesystem::path& file, const std::string& why) {
  return "作答记录 " + file.string() + " 无法读取，也无法改名留存（" + why +
         "）；在它能被改名或移走之前，作答不会记下。";
}

}  // namespace

std::filesystem::path StorePathBeside(const std::filesystem::path& documentFile) {
  std::filesystem::path store = documentFile;
  store.replace_extension(".progress.sqlite3");
  return store;
}

std::string ProgressStore::Open(const std::filesystem::path& file) {
  file_ = file;
  return Reopen();
}

std::string ProgressStore::Reopen() {
  db_.reset();
  try {
    OpenOrThrow();
    return TakeMessage();
  } catch (const StoreError& e) {
    db_.reset();
    state_ = StoreState::Unavailable;
    std::error_code ec;
    if (!Unusable(e) || !std::filesystem::exists(file_, ec)) return {};
    return MoveAsideAndStartAfresh();
  }
}

void ProgressStore::OpenOrThrow() {
  db_ = std::make_unique<Database>(file_, Database::Mode::ReadWrite);
  // The first read of the file: a file that is no database fails here. A store of a later
  // release is left exactly as it is, its journal mode too.
  if (db_->IntegerOf("PRAGMA user_version") > kSchemaVersion) {
    db_.reset();
    state_ = StoreState::NewerStore;
    message_ = "作答记录 " + file_.string() +
               " 由更新的版本写成，这个版本不改动它；本次练习的作答不会记下。";
    return;
  }
  db_->Prepare("PRAGMA journal_mode = WAL").Step();
  // A commit is on disk before the save reports it; saves are minutes apart.
  db_->Exec("PRAGMA synchronous = FULL");
  if (!MigrateStore(*db_)) throw StoreError(SQLITE_CORRUPT, "no schema version this release knows");
  CheckStoreTables(*db_);
  state_ = StoreState::Open;
}

std::string ProgressStore::MoveAsideAndStartAfresh() {
  db_.reset();
  state_ = StoreState::Unavailable;
  const std::filesystem::path aside = AsideName(file_);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  if (ec) return NotReadable(file_, ec.message());
  // The journal files belong to the old store; a new one must not read them.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path part = file_.string() + suffix;
    if (std::filesystem::exists(part, ec))
      std::filesystem::rename(part, aside.string() + suffix, ec);
  }
  try {
    OpenOrThrow();
  } catch (const StoreError&) {
    // The next save tries again.
    db_.reset();
    state_ = StoreState::Unavailable;
  }
  return "作答记录 " + file_.string() + " 无法读取，已改名为 " + aside.string() +
         " 留存；新的作答记录从现在开始。学习记录文件 user0.dat 没有改动。";
}

std::string ProgressStore::TakeMessage() { return std::exchange(message_, {}); }

bool ProgressStore::Keeps() const {
  return state_ == StoreState::Open || state_ == StoreState::Unavailable;
}

void ProgressStore::Record(Answer answer) {
  if (Keeps()) answers_.push_back(std::move(answer));
}

void ProgressStore::Record(TypingRun run) {
  if (Keeps()) runs_.push_back(std::move(run));
}

bool ProgressStore::Save() {
  if (state_ == StoreState::Unavailable) message_ = Reopen();
  if (state_ != StoreState::Open) return false;
  if (answers_.empty() && runs_.empty()) return true;
  try {
    WritePending();
  } catch (const StoreError& e) {
    if (!e.Damaged()) return false;
    message_ = MoveAsideAndStartAfresh();
    if (state_ != StoreState::Open) return false;
    try {
      WritePending();
    } catch (const StoreError&) {
      return false;
    }
  }
  answers_.clear();
  runs_.clear();
  return true;
}

void ProgressStore::WritePending() {
  db_->Exec("BEGIN IMMEDIATE");
  try {
    Statement answer = db_->Prepare(
        "INSERT INTO answers (at, unit, item, expected, typed, right, hinted, ms, source)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    for (const Answer& a : answers_) {
      answer.Bind(1, a.at).Bind(2, a.unit).Bind(3, a.item).Bind(4, a.expected).Bind(5, a.typed);
      answer.Bind(6, std::int64_t{a.right}).Bind(7, std::int64_t{a.hinted}).Bind(8, a.ms);
      answer.Bind(9, a.source).Step();
      answer.Reset();
    }
    Statement run = db_->Prepare(
        "INSERT INTO typing_runs (at, text_name, characters, typed_characters, keys, ms,"
        " backspaces, retyped, wrong, extra_candidates, word_characters, ideal_keys, estimated)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    for (const TypingRun& r : runs_) {
      run.Bind(1, r.at).Bind(2, r.textName).Bind(3, r.characters).Bind(4, r.typedCharacters);
      run.Bind(5, r.keys).Bind(6, r.ms).Bind(7, r.backspaces).Bind(8, r.retyped);
      run.Bind(9, r.wrong).Bind(10, r.extraCandidates).Bind(11, r.wordCharacters);
      run.Bind(12, r.idealKeys).Bind(13, std::int64_t{r.estimated}).Step();
      run.Reset();
    }
    ScheduleReviews(*db_, answers_);
    CountDays(*db_, answers_);
    db_->Exec("COMMIT");
  } catch (...) {
    sqlite3_exec(db_->Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace zm::progress
