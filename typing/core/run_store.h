#pragma once
// Where the finished runs are kept: in the trainer, the learner's progress store; without one (a
// window on its own, as the tests make it), a file in the learner's folder
// (users/typing_runs.tsv), one line per run with the progress store's typing_runs columns. Every
// write of the file replaces it atomically; a line the reader cannot take is kept as it is and
// only left out of what is read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "typing/core/typing_run.h"

namespace zm::typing {

struct RunRecord {
  std::string at;                // local time 'yyyy-MM-ddTHH:mm:ss.zzz'
  std::string textName;          // UTF-8, without TAB or line breaks
  std::uint64_t characters = 0;  // committed right
  std::uint64_t typedCharacters = 0;
  std::uint64_t keys = 0;
  std::int64_t ms = 0;
  std::uint64_t backspaces = 0;
  std::uint64_t retyped = 0;
  std::uint64_t wrong = 0;
  std::uint64_t extraCandidates = 0;
  std::uint64_t wordCharacters = 0;
  std::uint64_t idealKeys = 0;
  bool estimated = false;

  double Speed() const;          // 字/分
  double KeysPerSecond() const;  // 击键
  double CodeLength() const;     // 码长
};

RunRecord RecordOfRun(const TypingRun& run, const std::string& at, std::int64_t nowMs);

class RunKeeper {
 public:
  virtual ~RunKeeper() = default;
  // False when the run could not be kept; Where() then names the place, for the learner.
  virtual bool Keep(const RunRecord& run) = 0;
  // The runs kept, oldest first.
  virtual std::vector<RunRecord> Runs() = 0;
  virtual std::string Where() const = 0;
};

class RunFile : public RunKeeper {
 public:
  explicit RunFile(std::filesystem::path file) : file_(std::move(file)) {}
  bool Keep(const RunRecord& run) override;
  std::vector<RunRecord> Runs() override;
  std::string Where() const override { return file_.string(); }

 private:
  std::filesystem::path file_;
};

std::filesystem::path RunsFile(const std::filesystem::path& learnerFolder);

// Adds a run at the end; false (the file as it was) when the file exists but cannot be read or
// the new one cannot be written.
bool AppendRun(const std::filesystem::path& file, const RunRecord& run);
// The runs in the order they were kept; none when there is no file.
std::vector<RunRecord> ReadRuns(const std::filesystem::path& file);

}  // namespace zm::typing
