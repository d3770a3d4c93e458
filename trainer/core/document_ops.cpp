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
  figures_.LoadScore(root);
  figures_.EarnDailyBonus(root, clock_.Now().date);
  settings_.Load(root);
  ApplyWindowLayout();
  view.SpeedButtonShowHitSpeed =
      settings_.ShowHitSpeed() ? Texts().ShowHitSpeedOn : Texts().ShowHitSpeedOff;
  if (!records_.Status()) {
    host_.ShowMessageBox(Texts().DamagedDocument, MessageButtons::Ok);
    return false;
  }
  const std::string_view libName = RequiredText(records_.Status(), "LibName");
  view.LabelLibName = libName.empty() ? Texts().FirstLibrary : std::string(libName);
  settings_.LoadDisplayType(root);
  ApplyDisplayType();
  LoadUnitHelpDocument();
  documentUsable_ = true;
  return true;
}

bool Trainer::ApplyStatusCaption(std::string_view statusName) {
  records_.EnterStatus(document.Root(), statusName);
  if (statusName == "Train") view.LabelStatusName = Texts().StatusTraining;
  if (statusName == "Test") view.LabelStatusName = Texts().StatusTest;
  if (statusName == "Game") view.LabelStatusName = Texts().StatusGame;
  return true;
}

void Trainer::SaveUserDocument() {
  if (!documentUsable_ || !changes_.Any()) return;
  if (WriteScrambled(scrambler_, UserDocumentPath(), document.Serialise(false))) {
    changes_.Clear();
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
  SetAttribute(root, "LibNo", records_.UnitNo());
  SetAttribute(root, "Score", figures_.Score());
  SetAttribute(root, "DisplayType", settings_.DisplayType());
  SetAttribute(root, "HotKey", settings_.HotKey());
  SetAttribute(root, "WindowsLayout", settings_.WindowsLayout());
  SetAttribute(root, "AutoTailTrainCount", settings_.AutoTailTrainCount() ? "1" : "0");
  SetAttribute(root, "ShowHitSpeed", settings_.ShowHitSpeed() ? "1" : "0");

  SetAttribute(records_.Status(), "LibName", view.LabelLibName);
  SetAttribute(records_.Status(), "Grade", figures_.Grade());
  SetAttribute(records_.Status(), "TotalTime", figures_.TotalTime());

  SetAttribute(records_.Record(), "WrongCount", figures_.WrongCount());
  SetAttribute(records_.Record(), "RightCount", figures_.RightCount());
  records_.StoreUnitTime(figures_.UnitTime());

  SetAttribute(records_.Record(), "RecordSpeed", figures_.RecordSpeed());
  pass_.WriteCounters(records_.Record());
}

bool Trainer::DumpUserDocument() {
  if (!document.Root()) return false;
  return WriteFileAtomically(folders_.learner / "users" / "user0.txt", document.Serialise(true));
}

}  // namespace zm::trainer
