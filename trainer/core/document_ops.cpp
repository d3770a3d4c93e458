// The learner's document: load, save, and the settings it stores.

#include <optional>
#include <string>

#include "trainer/core/document_attributes.h"
#include "trainer/core/document_error.h"
#include "trainer/core/item_panel.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {
namespace {

// The status caption of the state the document was left in; none for an unknown state.
std::optional<std::string> StatusCaption(std::string_view statusName) {
  // The comparison is exact, letter case included. For any other name the caller leaves the
  // caption as it was.
  if (statusName == "Train") return Texts().StatusTraining;
  if (statusName == "Test") return Texts().StatusTest;
  if (statusName == "Game") return Texts().StatusGame;
  return std::nullopt;
}

}  // namespace

// Fails in two ways: it throws DocumentError when the document is missing, is not XML or lacks a
// required attribute, and returns false after a message when there is no status element. In both
// cases documentUsable_ stays false, which keeps SaveUserDocument from writing over the file.
bool Trainer::LoadUserDocument() {
  documentUsable_ = false;
  ScramblerState scrambler;
  switch (document.Load(scrambler, UserDocumentPath(folders_))) {
    case DocumentLoad::Missing:
      throw DocumentError(Texts().MissingDocument);
    case DocumentLoad::NotXml:
      throw DocumentError(Texts().NotXmlDocument);
    case DocumentLoad::Loaded:
      break;
  }
  const pugi::xml_node root = document.Root();
  records_.Attach(root);
  const std::string_view statusName = RequiredText(root, "StatusName");
  records_.EnterStatus(root, statusName);
  if (const std::optional<std::string> caption = StatusCaption(statusName))
    view.LabelStatusName = *caption;
  figures_.LoadScore(root);
  figures_.EarnDailyBonus(root, clock_.Now().date);
  settings_.Load(root);
  host_.ArrangeWindow();
  view.SpeedButtonShowHitSpeed =
      settings_.ShowHitSpeed() ? Texts().ShowHitSpeedOn : Texts().ShowHitSpeedOff;
  // Has to come before LibName is read, since that attribute belongs to the status element.
  if (!records_.Status()) {
    host_.ShowMessageBox(Texts().DamagedDocument, MessageButtons::Ok);
    return false;
  }
  const std::string_view libName = RequiredText(records_.Status(), "LibName");
  view.LabelLibName = libName.empty() ? Texts().FirstLibrary : std::string(libName);
  settings_.LoadDisplayType(root);
  ApplyDisplayType(view, settings_);
  // The learner's edited copy of the unit help, or the one shipped.
  unitHelp_.Load(folders_.learner / "help" / "unithelp.txt",
                 folders_.data / "help" / "unithelp.txt");
  // Set last, once every step that can throw or return early is past.
  documentUsable_ = true;
  return true;
}

// Without a usable document or a pending change, only the answers are saved.
void Trainer::SaveUserDocument() {
  // The answers go with every save, also when the document itself cannot be written.
  host_.SaveAnswers();
  if (!documentUsable_ || !changes_.Any()) return;
  ScramblerState scrambler;
  if (WriteScrambled(scrambler, UserDocumentPath(folders_), document.Serialise(false))) {
    // Changes are marked as saved only after the write has succeeded, so a failed write does not
    // pass for a save.
    changes_.Saved();
    return;
  }
  if (changes_.FailedUntold()) host_.ShowMessageBox(Texts().SaveFailed, MessageButtons::Ok);
}

// Copies the live settings and figures into the document in memory; nothing reaches the disk until
// the document is serialised. It needs a loaded document, which is why the SAVEUSER0 command tests
// the root before calling it.
void Trainer::StoreSettings() {
  const pugi::xml_node root = document.Root();
  SetAttribute(root, "LibNo", records_.UnitNo());
  SetAttribute(root, "Score", figures_.Score());
  SetAttribute(root, "DisplayType", settings_.DisplayType());
  SetAttribute(root, "HotKey", settings_.HotKey());
  SetAttribute(root, "WindowsLayout", settings_.WindowsLayout());
  SetAttribute(root, "AutoTailTrainCount", settings_.AutoTailTrainCount() ? "1" : "0");
  SetAttribute(root, "ShowHitSpeed", settings_.ShowHitSpeed() ? "1" : "0");

  // Library name, grade and total time belong to the current status, whereas the counts, speed and
  // pass counters below go to the current unit's record.
  SetAttribute(records_.Status(), "LibName", view.LabelLibName);
  SetAttribute(records_.Status(), "Grade", figures_.Grade());
  SetAttribute(records_.Status(), "TotalTime", figures_.TotalTime());

  SetAttribute(records_.Record(), "WrongCount", figures_.WrongCount());
  SetAttribute(records_.Record(), "RightCount", figures_.RightCount());
  records_.StoreUnitTime(figures_.UnitTime());

  SetAttribute(records_.Record(), "RecordSpeed", figures_.RecordSpeed());
  pass_.WriteCounters(records_.Record());
}

}  // namespace zm::trainer
