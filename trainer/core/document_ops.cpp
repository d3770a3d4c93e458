// The learner's document: load, save, the settings it stores, and the plain dump.

#include <string>

#include "common/atomic_file.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/document_error.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

bool Trainer::LoadUserDocument() {
  documentUsable_ = false;
  switch (document.Load(scrambler_, UserDocumentPath())) {
    case DocumentLoad::Missing:
      throw DocumentError(Texts().MissingDocument);
    case DocumentLoad::NotXml:
      throw DocumentError(Texts().NotXmlDocument);
    case DocumentLoad::Loaded:
      break;
  }
  const pugi::xml_node root = document.Root();
  records_.Attach(root);
  ApplyStatusCaption(RequiredText(root, "StatusName"));
  Score = RequiredInt(root, "Score");
  DailyBonus(root);
  HotKey = RequiredInt(root, "HotKey");
  ShowSimilarRoot = RequiredInt(root, "ShowSimilarRoot");
  WindowsLayout = RequiredInt(root, "WindowsLayout");
  ApplyWindowLayout();
  AutoTailTrainCount = RequiredInt(root, "AutoTailTrainCount") != 0;
  ShowHitSpeed = RequiredInt(root, "ShowHitSpeed") != 0;
  view.SpeedButtonShowHitSpeed = ShowHitSpeed ? Texts().ShowHitSpeedOn : Texts().ShowHitSpeedOff;
  if (!records_.Status()) {
    host_.ShowMessageBox(Texts().DamagedDocument, MessageButtons::Ok);
    return false;
  }
  const std::string_view libName = RequiredText(records_.Status(), "LibName");
  view.LabelLibName = libName.empty() ? Texts().FirstLibrary : std::string(libName);
  DisplayType = RequiredInt(root, "DisplayType");
  ApplyDisplayType();
  LoadUnitHelpDocument();
  documentUsable_ = true;
  return true;
}

void Trainer::DailyBonus(pugi::xml_node root) {
  const std::string today = clock_.Now().date;
  // "yyyy-MM-dd" sorts as the days do; a date ahead of today (a clock set back) earns nothing.
  if (today > RequiredText(root, "Date")) {
    SetAttribute(root, "Date", today);
    SaturatingAdd(Score, 20);
  }
}

bool Trainer::ApplyStatusCaption(std::string_view statusName) {
  records_.EnterStatus(document.Root(), statusName);
  if (statusName == "Train") view.LabelStatusName = Texts().StatusTraining;
  if (statusName == "Test") view.LabelStatusName = Texts().StatusTest;
  if (statusName == "Game") view.LabelStatusName = Texts().StatusGame;
  return true;
}

void Trainer::SaveUserDocument() {
  if (!documentUsable_ || ChangeCount <= 0) return;
  if (WriteScrambled(scrambler_, UserDocumentPath(), document.Serialise(false))) {
    ChangeCount = 0;
    saveFailureShown_ = false;
    return;
  }
  // The changes stay pending and the next save tries again; one message per run of failures.
  if (!saveFailureShown_) {
    saveFailureShown_ = true;
    host_.ShowMessageBox(Texts().SaveFailed, MessageButtons::Ok);
  }
}

void Trainer::StoreSettings() {
  const pugi::xml_node root = document.Root();
  SetAttribute(root, "LibNo", LibNo);
  SetAttribute(root, "Score", Score);
  SetAttribute(root, "DisplayType", DisplayType);
  SetAttribute(root, "HotKey", HotKey);
  SetAttribute(root, "WindowsLayout", WindowsLayout);
  SetAttribute(root, "AutoTailTrainCount", AutoTailTrainCount ? "1" : "0");
  SetAttribute(root, "ShowHitSpeed", ShowHitSpeed ? "1" : "0");

  SetAttribute(records_.Status(), "LibName", view.LabelLibName);
  SetAttribute(records_.Status(), "Grade", Grade);
  SetAttribute(records_.Status(), "TotalTime", TotalTime);

  SetAttribute(records_.Record(), "WrongCount", WrongCount);
  SetAttribute(records_.Record(), "RightCount", RightCount);
  records_.StoreUnitTime(UnitTime);

  SetAttribute(records_.Record(), "RecordSpeed", RecordSpeed);
  SetAttribute(records_.Record(), "RoundCount", items.RoundCount());
  SetAttribute(records_.Record(), "TailTrainItemsCount", items.TailTrainItemsCount());
  SetAttribute(records_.Record(), "TailTestItemsCount", items.TailTestItemsCount());
  SetAttribute(records_.Record(), "TailTrainMaxTimes", items.TailTrainMaxTimes());
}

bool Trainer::DumpUserDocument() {
  if (!document.Root()) return false;
  return WriteFileAtomically(folders_.learner / "users" / "user0.txt", document.Serialise(true));
}

}  // namespace zm::trainer
