// Opening a unit library: its definition, the learner's record for it, and the item times.

#include <algorithm>

#include "trainer/core/document_attributes.h"
#include "trainer/core/tail_rules.h"
#include "trainer/core/texts.h"
#include "trainer/core/time_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {
namespace {

// A library opened for the first time gets times of 30 s to 40.94 s: slower than any answer
// the drill times, so items never answered rank before every answered one.
void InitItemTimes(pugi::xml_node definition, RandomSource& random) {
  if (!definition || OptionalInt(definition, "Used") != 0) return;
  for (pugi::xml_node item = definition.first_child(); item; item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    SetAttribute(item, "t", UpperHexText(static_cast<std::uint32_t>(random.Below(1095) + 3000)));
  }
  SetAttribute(definition, "Used", "1");
}

}  // namespace

bool Trainer::ApplySelectedLibrary() {
  if (!SelectUnitAfresh()) return false;
  view.RichEditC.clear();
  RefreshStatusLabels();
  view.PanelSelectLibsVisible = false;
  view.PanelMainEnabled = true;
  StartTraining();
  host_.FocusInput();
  return true;
}

bool Trainer::SelectUnitAfresh() {
  // Nothing of the unit being left follows the learner: its unfinished retest, the test size
  // typed for it, and its pair of records.
  exam_.Forget();
  records_.ForgetPair();
  return SelectLibraryByName();
}

bool Trainer::SelectLibraryByName() {
  if (!records_.Status()) return false;
  SetAttribute(records_.Status(), "LibName", view.LabelLibName);
  figures_.LoadStatus(records_.Status());

  const pugi::xml_node record = records_.OpenRecord(view.LabelLibName);
  figures_.LoadRecord(record);
  pass_.ReadRounds(record);

  std::string libName(RequiredText(records_.Status(), "LibName"));
  if (libName.empty()) {
    libName = Texts().FirstLibrary;
    SetAttribute(records_.Status(), "LibName", libName);
  }
  view.LabelLibName = libName;
  const pugi::xml_node definition = records_.OpenDefinition(libName);
  InitItemTimes(definition, random_);
  if (!definition) return false;
  records_.ReadUnitNo();

  const bool whole = pass_.LoadItems(definition);
  if (!whole && oversizedLibrariesShown_.insert(libName).second) {
    host_.ShowMessageBox(Texts().OversizedLibraryBefore + libName + Texts().OversizedLibraryAfter,
                         MessageButtons::Ok);
  }

  if (record.attribute("TailTestItemsCount")) {
    pass_.SetTestSize(RequiredInt(record, "TailTestItemsCount"));
  } else {
    pass_.SetTestSize(exam_.SizeFor(pass_.Items().ItemCount()));
    SetAttribute(record, "TailTestItemsCount", pass_.Items().TailTestItemsCount());
  }
  if (record.attribute("TailTrainItemsCount")) {
    pass_.SetTrainSize(RequiredInt(record, "TailTrainItemsCount"));
  } else {
    pass_.SetTrainSize(DefaultTailTrainCount(pass_.Items().ItemCount(), records_.UnitNo()));
    SetAttribute(record, "TailTrainItemsCount", pass_.Items().TailTrainItemsCount());
  }
  return true;
}

void Trainer::RefreshStatusLabels() {
  // The unit's stored accuracy, from the first look on, not only after the next key.
  view.LabelRightWrongCount = DecimalText(figures_.AccuracyPercent()) + " %";
  view.LabelTotalTime = ClockText(figures_.TotalTime());
  view.LabelScore = DecimalText(figures_.ShownScore());
  view.LabelGrade = DecimalText(figures_.Grade());
  view.LabelUnitTime = ClockText(figures_.UnitTime());
  view.LabelThisTime = ClockText(speed_.ThisTimeMs());
  if (records_.Status()) {
    view.LabelLibName = records_.Status().attribute("LibName").value();
    view.LabelLibName1 = view.LabelLibName;
  }
  view.LabelCount = DecimalText(pass_.Items().ItemCount());
}

}  // namespace zm::trainer
