#include "trainer/ui/progress_typing_runs.h"

namespace zm::trainer {

bool ProgressTypingRuns::Keep(const typing::RunRecord& r) {
  progress::TypingRun run;
  run.at = r.at;
  run.textName = r.textName;
  run.characters = static_cast<std::int64_t>(r.characters);
  run.typedCharacters = static_cast<std::int64_t>(r.typedCharacters);
  run.keys = static_cast<std::int64_t>(r.keys);
  run.ms = r.ms;
  run.backspaces = static_cast<std::int64_t>(r.backspaces);
  run.retyped = static_cast<std::int64_t>(r.retyped);
  run.wrong = static_cast<std::int64_t>(r.wrong);
  run.extraCandidates = static_cast<std::int64_t>(r.extraCandidates);
  run.wordCharacters = static_cast<std::int64_t>(r.wordCharacters);
  run.idealKeys = static_cast<std::int64_t>(r.idealKeys);
  run.estimated = r.estimated;
  store_->Record(std::move(run));
  // Written at once: a run changes nothing in the learner's document, whose save would
  // otherwise be the next time it is written.
  save_();
  return store_->PendingCount() == 0;
}

std::vector<typing::RunRecord> ProgressTypingRuns::Runs() {
  std::vector<typing::RunRecord> runs;
  progress::Database* db = store_->Db();
  if (db == nullptr) return runs;
  // A store that fails to answer leaves the chart with what was read; the runs stay in it.
  try {
    progress::Statement q = db->Prepare(
        "SELECT at, text_name, characters, typed_characters, keys, ms, backspaces, retyped, wrong,"
        " extra_candidates, word_characters, ideal_keys, estimated FROM typing_runs ORDER BY id");
    const auto count = [&](int column) { return static_cast<std::uint64_t>(q.Integer(column)); };
    while (q.Step()) {
      typing::RunRecord r;
      r.at = std::string(q.Text(0));
      r.textName = std::string(q.Text(1));
      r.characters = count(2);
      r.typedCharacters = count(3);
      r.keys = count(4);
      r.ms = q.Integer(5);
      r.backspaces = count(6);
      r.retyped = count(7);
      r.wrong = count(8);
      r.extraCandidates = count(9);
      r.wordCharacters = count(10);
      r.idealKeys = count(11);
      r.estimated = q.Integer(12) != 0;
      runs.push_back(std::move(r));
    }
  } catch (const std::exception&) {
  }
  return runs;
}

}  // namespace zm::trainer
