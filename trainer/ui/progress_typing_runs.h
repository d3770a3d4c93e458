#pragma once
// The typing window's runs kept in the learner's progress store, the one store rootdrill writes:
// each run is written as it ends, with what else is pending, and the chart reads them back.

#include <functional>
#include <string>
#include <vector>

#include "progress/progress_store.h"
#include "typing/core/run_store.h"

namespace zm::trainer {

class ProgressTypingRuns : public typing::RunKeeper {
 public:
  // `save` writes the store as the trainer does, telling the learner what went wrong.
  ProgressTypingRuns(progress::ProgressStore& store, std::function<void()> save)
      : store_(&store), save_(std::move(save)) {}
  bool Keep(const typing::RunRecord& run) override;
  std::vector<typing::RunRecord> Runs() override;
  std::string Where() const override { return store_->File().string(); }

 private:
  progress::ProgressStore* store_;
  std::function<void()> save_;
};

}  // namespace zm::trainer
