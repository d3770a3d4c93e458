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
namespace {

bool TestsUnderVariant(std::int32_t libNo) { return libNo >= 10 && libNo <= 19; }

}  // namespace

void Trainer::StartUnitAfresh() {
  // Nothing of the unit being left follows the learner: its unfinished retest, the test size
  // typed for it, and its pair of records.
  RetestCount = 0;
  RetestPending = false;
  CommandTestCount = -1;
  PairedLibRecord = {};
}

bool Trainer::SwitchUnitRecord(std::string recordName) {
  // The record being left is stored first: the totals read back from the status then go on
  // from what was done in it, and no figure goes backwards.
  StoreSettings();
  const pugi::xml_node left = CurrentLibRecord;
  // Both records of a unit keep the unit's time.
  const std::int32_t unitTime = UnitTime;
  view.LabelLibName = std::move(recordName);
  if (!SelectLibraryByName()) return false;
  PairedLibRecord = left;
  UnitTime = std::max(UnitTime, unitTime);
  view.RichEditC.clear();
  RefreshStatusLabels();
  return true;
}

bool Trainer::EnterTestRecord() {
  if (!TestsUnderVariant(LibNo) || FindIdeographicSpace(view.LabelLibName) != std::string::npos) return true;
  // The training settings are the training record's: the settings panel opened during the test
  // shows them, and they come back unchanged with the return to training.
  const std::int32_t trainItems = items.TailTrainItemsCount();
  const std::int32_t trainRounds = items.TailTrainMaxTimes();
  if (!SwitchUnitRecord(view.LabelLibName + Texts().IdeographicSpace)) return false;
  items.TailTrainItemsCount() = trainItems;
  items.TailTrainMaxTimes() = trainRounds;
  // A size typed with ":C" in this unit sizes its tests, whatever the test record held before;
  // a refused one (below 20) sizes nothing.
  if (CommandTestCount >= 20) items.TailTestItemsCount() = CommandTestCount;
  return true;
}

bool Trainer::LeaveTestRecord() {
  if (!TestsUnderVariant(LibNo) || !HasTestVariantMark(view.LabelLibName)) return true;
  const std::string& mark = Texts().IdeographicSpace;
  return SwitchUnitRecord(view.LabelLibName.substr(0, view.LabelLibName.size() - mark.size()));
}

pugi::xml_node Trainer::UnitHistoryRecord() const {
  // In training, a unit that tests under its variant name keeps its history there.
  if (TestsUnderVariant(LibNo) && FindIdeographicSpace(view.LabelLibName) == std::string::npos) {
    return FindChildByAttribute(CurrentStatus, "Lib", "LibName", view.LabelLibName + Texts().IdeographicSpace);
  }
  return CurrentLibRecord;
}

}  // namespace zm::trainer
