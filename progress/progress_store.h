#pragma once
// The learner's progress store: one SQLite database beside the learner's document, holding
// every judged answer and every run of typed text, and each item's review schedule.
//
// Answers are kept in memory as they come (nothing touches the disk while the learner types)
// and written in one transaction at each save of the document, so a kill at any moment leaves
// the store as it was after the last save. A store that cannot be read is renamed aside and a
// new one started; the document beside it is never touched.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "progress/answer.h"
#include "progress/sqlite_handle.h"

namespace zm::progress {

// The store of the learner whose document is `documentFile` (users/user0.dat gives
// users/user0.progress.sqlite3).
std::filesystem::path StorePathBeside(const std::filesystem::path& documentFile);

enum class StoreState {
  Closed,       // not opened yet
  Unavailable,  // could not be opened or made (an unwritable folder): every save tries again
  Open,
  NewerStore,  // written by a later release: left alone, answers are not kept
};

class ProgressStore {
 public:
  ProgressStore() = default;
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // Opens the store, making it when there is none. Returns what the learner is to be told (a
  // store renamed aside and where to, or one of a later release), empty otherwise. A store
  // that cannot be had for now says nothing: the document beside it cannot be saved either,
  // which the trainer tells, and each save tries the store again.
  std::string Open(const std::filesystem::path& file);
  StoreState State() const { return state_; }
  const std::filesystem::path& File() const { return file_; }

  // Kept in memory until the next Save; nothing is kept before Open, nor for a later
  // release's store.
  void Record(Answer answer);
  void Record(TypingRun run);
  std::size_t PendingCount() const { return answers_.size() + runs_.size(); }

  // Writes what is pending in one transaction and brings the review schedule of the items
  // answered up to date, opening the store first if it was unavailable. A failed write keeps
  // it all for the next save. A store found damaged
  // meanwhile is renamed aside and the pending rows go to a new one; what the learner is to be
  // told then waits in TakeMessage.
  bool Save();
  std::string TakeMessage();

  // The open database, for the queries; nullptr unless State() is Open.
  Database* Db() { return db_.get(); }

 private:
  bool Keeps() const;  // answers are kept for a save to come
  std::string Reopen();
  void OpenOrThrow();
  std::string MoveAsideAndStartAfresh();
  void WritePending();

  std::filesystem::path file_;
  std::unique_ptr<Database> db_;
  StoreState state_ = StoreState::Closed;
  std::vector<Answer> answers_;
  std::vector<TypingRun> runs_;
  std::string message_;
};

}  // namespace zm::progress
