// A unit's records as the learner moves between them. Units 10 to 19 train under their own
// name and test under the name followed by an ideographic space, each with a record of its
// own; a test and the return to training leave one record for the other. Opening another
// unit leaves both behind.

#include <algorithm>
#include <utility>

#include "trainer/core/document_attributes.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"
#include "trainer/core/unit_names.h"

namespace zm::trainer {

bool Trainer::SwitchUnitRecord(std::string recordName) {
  // Both records of a unit keep the unit's time; the totals read back from the status go on
  // from what was done in the record left.
  std::int32_t unitTime = 0;
  const auto storeLeft = [&] {
    StoreSettings();
    unitTime = figures_.UnitTime();
  };
  const auto openNamed = [&] {
    view.LabelLibName = std::move(recordName);
    return SelectLibraryByName();
  };
  if (!records_.Switch(storeLeft, openNamed)) return false;
  figures_.KeepUnitTimeAtLeast(unitTime);
  view.RichEditC.clear();
  RefreshStatusLabels();
  return true;
}

bool Trainer::EnterTestRecord() {
  if (!LearnerRecords::TestsUnderVariant(records_.UnitNo()) ||
      FindIdeographicSpace(view.LabelLibName) != std::string::npos)
    return true;
  // The training settings are the training record's: the settings panel opened during the test
  // shows them, and they come back unchanged with the return to training.
  const std::int32_t trainItems = pass_.Items().TailTrainItemsCount();
  const std::int32_t trainRounds = pass_.Items().TailTrainMaxTimes();
  if (!SwitchUnitRecord(LearnerRecords::TestRecordName(view.LabelLibName))) return false;
  pass_.SetTrainSize(trainItems);
  pass_.SetRoundsPerCycle(trainRounds);
  // A size typed with ":C" in this unit sizes its tests, whatever the test record held before;
  // a refused one (below 20) sizes nothing.
  if (exam_.AskedSize() >= 20) pass_.SetTestSize(exam_.AskedSize());
  return true;
}

bool Trainer::LeaveTestRecord() {
  if (!LearnerRecords::TestsUnderVariant(records_.UnitNo()) ||
      !HasTestVariantMark(view.LabelLibName))
    return true;
  const std::string& mark = Texts().IdeographicSpace;
  return SwitchUnitRecord(view.LabelLibName.substr(0, view.LabelLibName.size() - mark.size()));
}

}  // namespace zm::trainer
