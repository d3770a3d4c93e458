// Opening a unit library: its definition, the learner's record for it, and the item times.

#include <algorithm>

#include "trainer/core/document_attributes.h"
#include "trainer/core/texts.h"
#include "trainer/core/time_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

bool Trainer::ApplySelectedLibrary() {
  StartUnitAfresh();
  if (!SelectLibraryByName()) return false;
  view.RichEditC.clear();
  RefreshStatusLabels();
  view.PanelSelectLibsVisible = false;
  view.PanelMainEnabled = true;
  StartTraining();
  host_.FocusInput();
  return true;
}

bool Trainer::SelectLibraryByName() {
  if (!CurrentStatus) return false;
  SetAttribute(CurrentStatus, "LibName", view.LabelLibName);
  return OpenCurrentLibrary();
}

bool Trainer::OpenCurrentLibrary() {
  if (!CurrentStatus) return false;
  TotalTime = RequiredInt(CurrentStatus, "TotalTime");
  Grade = RequiredInt(CurrentStatus, "Grade");

  CurrentLibRecord = FindChildByAttribute(CurrentStatus, "Lib", "LibName", view.LabelLibName);
  if (!CurrentLibRecord) CurrentLibRecord = CreateLibRecord(std::string(RequiredText(CurrentStatus, "LibName")));
  UnitTime = RequiredInt(CurrentLibRecord, "UnitTime");
  WrongCount = RequiredInt(CurrentLibRecord, "WrongCount");
  RightCount = RequiredInt(CurrentLibRecord, "RightCount");
  RecordSpeed = RequiredInt(CurrentLibRecord, "RecordSpeed");
  items.RoundCount() = RequiredInt(CurrentLibRecord, "RoundCount");
  items.TailTrainMaxTimes() = RequiredInt(CurrentLibRecord, "TailTrainMaxTimes");
  items.TailRoundsLeft() = 0;

  std::string libName(RequiredText(CurrentStatus, "LibName"));
  if (libName.empty()) {
    libName = Texts().FirstLibrary;
    SetAttribute(CurrentStatus, "LibName", libName);
  }
  view.LabelLibName = libName;
  CurrentLibDef = FindChildByAttribute(LibsNode, "Lib", "LibName", libName);
  InitItemTimes();
  if (!CurrentLibDef) return false;
  LibNo = RequiredInt(CurrentLibDef, "LibNo");

  // The table and the item list change together, so a damaged item never leaves the count
  // pointing past the items.
  items.ItemCount() = 0;
  itemNodes_.clear();
  bool oversized = false;
  for (pugi::xml_node item = CurrentLibDef.first_child(); item; item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    if (itemNodes_.size() == static_cast<std::size_t>(ItemTable::kMaxItems)) {
      oversized = true;
      break;
    }
    itemNodes_.push_back(item);
  }
  for (std::size_t i = 0; i < itemNodes_.size(); ++i) {
    // A stored time is at most a failure's mark, which reads back as 50000; a damaged one
    // outside that range would sort the item wrongly or overflow.
    const std::int64_t time = std::clamp<std::int64_t>(std::int64_t{RequiredHex(itemNodes_[i], "t")} * 10, 0, 50000);
    items.ItemTimes(static_cast<std::int32_t>(i)) = static_cast<std::int32_t>(time);
  }
  items.ItemCount() = static_cast<std::int32_t>(itemNodes_.size());
  if (oversized && oversizedLibrariesShown_.insert(libName).second) {
    host_.ShowMessageBox(Texts().OversizedLibraryBefore + libName + Texts().OversizedLibraryAfter, MessageButtons::Ok);
  }

  if (CurrentLibRecord.attribute("TailTestItemsCount")) {
    items.TailTestItemsCount() = RequiredInt(CurrentLibRecord, "TailTestItemsCount");
  } else {
    SetAttribute(CurrentLibRecord, "TailTestItemsCount", DefaultTestSize());
  }
  if (CurrentLibRecord.attribute("TailTrainItemsCount")) {
    items.TailTrainItemsCount() = RequiredInt(CurrentLibRecord, "TailTrainItemsCount");
  } else {
    items.TailTrainItemsCount() = DefaultTailTrainCount();
    SetAttribute(CurrentLibRecord, "TailTrainItemsCount", items.TailTrainItemsCount());
  }
  return true;
}

pugi::xml_node Trainer::CreateLibRecord(std::string_view name) {
  pugi::xml_node record = CurrentStatus.append_child("Lib");
  SetAttribute(record, "LibName", name);
  SetAttribute(record, "UnitTime", "0");
  SetAttribute(record, "RecordSpeed", "0");
  SetAttribute(record, "Score", "0");
  SetAttribute(record, "WrongCount", "0");
  SetAttribute(record, "RightCount", "0");
  SetAttribute(record, "TestCount", "0");
  SetAttribute(record, "LastSavePos", "0");
  SetAttribute(record, "RoundCount", "1");
  SetAttribute(record, "TailTrainMaxTimes", "3");
  return record;
}

void Trainer::InitItemTimes() {
  if (!CurrentLibDef || OptionalInt(CurrentLibDef, "Used") != 0) return;
  // 30 s to 40.94 s: slower than any answer the drill times, so items never answered rank
  // before every answered one.
  for (pugi::xml_node item = CurrentLibDef.first_child(); item; item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    SetAttribute(item, "t", UpperHexText(static_cast<std::uint32_t>(random_.Below(1095) + 3000)));
  }
  SetAttribute(CurrentLibDef, "Used", "1");
}

void Trainer::RefreshStatusLabels() {
  view.LabelRightWrongCount = "0 %";
  view.LabelTotalTime = ClockText(TotalTime);
  std::int32_t score = Score;
  view.LabelScore = DecimalText(SaturatingAdd(score, TotalTime / 60000));
  view.LabelGrade = DecimalText(Grade);
  view.LabelUnitTime = ClockText(UnitTime);
  view.LabelThisTime = ClockText(ThisTime);
  if (CurrentStatus) {
    view.LabelLibName = CurrentStatus.attribute("LibName").value();
    view.LabelLibName1 = view.LabelLibName;
  }
  view.LabelCount = DecimalText(items.ItemCount());
}

}  // namespace zm::trainer
