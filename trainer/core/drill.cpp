// The drill loop: one item at a time, judged as it is typed, timed, and counted.

#include <algorithm>

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {
namespace {

// Characters of a text as UTF-16 counts them: a four-byte GB18030 sequence from 0x90 up lies
// beyond the Basic Multilingual Plane and takes two units.
std::int32_t Utf16Length(std::string_view text) {
  std::int32_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t len = Cp936CharLength(text, pos);
    units += (len == 4 && static_cast<unsigned char>(text[pos]) >= 0x90) ? 2 : 1;
    pos += len;
  }
  return units;
}

// An item's right or wrong count; a missing one is added as "0", an unreadable one counts 0.
std::int32_t ItemCounter(pugi::xml_node item, const char* name) {
  if (!item.attribute(name)) {
    SetAttribute(item, name, "0");
    return 0;
  }
  return OptionalInt(item, name).value_or(0);
}

// True when the answer equals one of the space-separated codes.
bool IsOneOfCodes(std::string_view answer, std::string_view codes) {
  for (std::size_t pos = codes.find(answer); pos != std::string_view::npos;
       pos = codes.find(answer, pos + 1)) {
    const std::size_t end = pos + answer.size();
    if ((pos == 0 || codes[pos - 1] == ' ') && (end == codes.size() || codes[end] == ' '))
      return true;
  }
  return false;
}

// Short codes are typed faster, so their times are scaled down to compare with full codes.
float CodeLengthWeight(std::size_t captionLength) {
  switch (captionLength) {
    case 2:
      return 0.7f;
    case 3:
      return 0.5f;
    case 4:
      return 0.3f;
    default:
      return 1.0f;
  }
}

}  // namespace

void Trainer::SetInputText(std::string_view text) { view.EditInput = InDisplayCase(text); }

bool Trainer::PassRunning() const {
  return items.ItemCount() > 0 && items.PassPos() >= 0 && records_.Item() && !exam_.Finished();
}

void Trainer::NextItem() {
  if (items.ItemCount() <= 0) return;
  const std::int32_t passPos = ++items.PassPos();
  ScrollTestPane();
  records_.PresentItem(itemNodes_[static_cast<std::size_t>(items.ItemAt(passPos))]);
  view.RichEditC = RequiredText(records_.Item(), "c");
  view.RichEditCColour = ItemColour::Normal;
  itemChars_ = records_.UnitNo() < 20 ? 1 : Utf16Length(view.RichEditC);
  SetExpectedCode();
  view.LabelProcess = DecimalText(passPos + 1) + "/" + DecimalText(items.PassLength());
  ItemRight = ItemCounter(records_.Item(), "r");
  ItemWrong = ItemCounter(records_.Item(), "w");
  view.PanelMVisible = false;
  view.RichEditAssociate.clear();
  view.EditInput.clear();
  host_.FocusInput();
  if (ShowListFlag) view.ListBox1Selected = passPos;
  ItemClean = true;
  ItemStartMs = clock_.MonotonicMs();
}

void Trainer::SetExpectedCode() {
  std::string_view code;
  if (records_.UnitNo() < 20 || records_.UnitNo() >= 200) {
    code = records_.Item().attribute("m").value();
  } else if (codeTable_ != nullptr) {
    code = codeTable_->CodeOf(view.RichEditC).value_or(std::string_view());
  }
  view.EditM = InDisplayCase(code);
  view.PanelMCaption = view.EditM;
  view.RichEditM = view.EditM;
}

bool Trainer::CheckAnswer() {
  const std::string_view answer = TrimBlanks(view.EditInput);
  if (answer.empty() || !PassRunning()) return false;

  if (!IsOneOfCodes(answer, TrimBlanks(view.EditM))) {
    if (ItemClean) {
      view.RichEditCColour = ItemColour::Failed;
      SetAttribute(records_.Item(), "w", SaturatingAdd(ItemWrong, 1));
      figures_.CountWrong();
      speed_.CountError();
    }
    host_.RestartPromptTimer();
    view.EditInput.clear();
    ItemClean = false;
    RefreshStatusLabels();
    return false;
  }

  view.PanelMVisible = false;
  view.RichEditAssociate.clear();
  const std::int64_t elapsed = clock_.MonotonicMs() - ItemStartMs;
  StoreItemTime(elapsed);
  if (elapsed < AnswerTimeLimitMs) CountTimedAnswer(elapsed);
  speed_.CloseWindowAt(items.PassPos());
  if (view.LabelStatusName == Texts().StatusTest) MarkTestItem();
  changes_.Mark();
  view.RichEditCColour = ItemColour::Normal;
  const std::int32_t passPos = items.PassPos();
  if (PassMode == 0) {
    view.LabelRoundCount = DecimalText(items.PassLength() - passPos - 1) + "/" +
                           DecimalText(items.TailRoundsLeft()) + "/" +
                           DecimalText(items.RoundCount());
  } else {
    view.LabelRoundCount = DecimalText(items.PassLength() - passPos) + "/0/0";
  }
  if (ItemClean) {
    figures_.CountRight();
    SetAttribute(records_.Item(), "r", SaturatingAdd(ItemRight, 1));
  }
  // An item with several codes: the prompt line shows them all after the answer.
  if (view.PanelMCaption.find(' ') != std::string::npos) {
    view.LabelPrompt = view.RichEditC + Texts().IdeographicSpace + view.PanelMCaption;
  } else {
    view.LabelPrompt.clear();
  }
  view.PanelPrompt = view.LabelPrompt;
  view.RichEditExample.clear();

  if (passPos == items.PassLength() - 1) {
    const bool testPass = PassMode == 1;
    EndPass();
    // A test's failures are retested at once, and the retest keeps its own figures on show;
    // a training round that hands over to a waiting retest shows its figures as every round.
    if (testPass && exam_.RetestPending()) return true;
  } else {
    NextItem();
  }
  RefreshStatusLabels();
  return true;
}

void Trainer::StoreItemTime(std::int64_t elapsed) {
  const std::int32_t passPos = items.PassPos();
  std::int32_t& time = items.ItemTimes(items.ItemAt(passPos));
  if (!ItemClean) {
    time = FailMark;
  } else if (elapsed < AnswerTimeLimitMs) {
    if (time >= 50000) --time;
    // A second presentation in the same pass is never timed again.
    if (time < 50000 && passPos < items.ItemCount()) {
      time = static_cast<std::int32_t>(static_cast<float>(elapsed) *
                                       CodeLengthWeight(view.PanelMCaption.size()));
    }
  } else {
    return;
  }
  SetAttribute(records_.Item(), "t", LowerHexText(static_cast<std::uint32_t>(time / 10)));
}

void Trainer::CountTimedAnswer(std::int64_t elapsed) {
  const auto ms = static_cast<std::int32_t>(elapsed);
  figures_.AddAnswerTime(ms);
  speed_.CountTimedAnswer(ms, itemChars_);
  const std::int32_t speed = speed_.AverageSpeed();
  figures_.NoteSpeed(speed);
  view.LabelAverageSpeed = DecimalText(speed) + "/" + DecimalText(figures_.RecordSpeed());
}

void Trainer::EndPass() {
  SaturatingAdd(items.RoundCount(), 1);
  if (PassMode != 0) {
    EndTestPass();
  } else if (SaturatingAdd(items.TailRoundsLeft(), -1) == 0) {
    StartTest();
  } else {
    StartTraining();
  }
}

void Trainer::ShowNoPass() {
  items.PassPos() = -1;
  records_.PresentItem({});
  view.RichEditC.clear();
  view.EditM.clear();
  view.PanelMCaption.clear();
  view.RichEditM.clear();
  view.PanelMVisible = false;
  view.EditInput.clear();
  view.LabelProcess.clear();
  view.ListBox1Visible = false;
}

void Trainer::ShowAccuracy() {
  const std::int64_t answers = std::int64_t{figures_.RightCount()} + figures_.WrongCount();
  const std::int64_t accuracy =
      answers > 0 ? std::int64_t{figures_.RightCount()} * 100 / answers : 0;
  view.LabelRightWrongCount = DecimalText(static_cast<std::int32_t>(accuracy)) + " %";
}

}  // namespace zm::trainer
