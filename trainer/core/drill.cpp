// The drill loop: one item at a time, judged as it is typed, timed, and counted.

#include <algorithm>

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/exam_pane.h"
#include "trainer/core/item_panel.h"
#include "trainer/core/judged_answer.h"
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

}  // namespace

void Trainer::SetInputText(std::string_view text) {
  view.EditInput = settings_.InDisplayCase(text);
}

bool Trainer::PassRunning() const {
  const ItemTable& items = pass_.Items();
  return items.ItemCount() > 0 && items.PassPos() >= 0 && records_.Item() && !exam_.Finished();
}

void Trainer::NextItem() {
  if (pass_.Items().ItemCount() <= 0) return;
  const pugi::xml_node item = pass_.Advance();
  const std::int32_t passPos = pass_.Items().PassPos();
  if (pass_.Testing()) ScrollTestPane(view, exam_, host_);
  records_.PresentItem(item);
  view.RichEditC = RequiredText(records_.Item(), "c");
  view.RichEditCColour = ItemColour::Normal;
  ShowExpectedCodes(view,
                    settings_.InDisplayCase(records_.ExpectedCode(codeTable_, view.RichEditC)));
  view.LabelProcess = DecimalText(passPos + 1) + "/" + DecimalText(pass_.Items().PassLength());
  view.PanelMVisible = false;
  view.RichEditAssociate.clear();
  view.EditInput.clear();
  host_.FocusInput();
  if (pass_.ListShown()) view.ListBox1Selected = passPos;
  pass_.Present(records_.UnitNo() < 20 ? 1 : Utf16Length(view.RichEditC), clock_.MonotonicMs());
}

bool Trainer::CheckAnswer() {
  const std::string_view answer = TrimBlanks(view.EditInput);
  if (answer.empty() || !PassRunning()) return false;

  const bool accepted = IsOneOfCodes(answer, TrimBlanks(view.EditM));
  const std::int64_t elapsed = pass_.ElapsedMs(clock_.MonotonicMs());
  host_.AnswerJudged(JudgedAnswer(view, pass_, clock_.Now(), answer, accepted, elapsed));
  if (!accepted) {
    if (const std::optional<std::int32_t> wrong = pass_.Fail()) {
      view.RichEditCColour = ItemColour::Failed;
      SetAttribute(records_.Item(), "w", *wrong);
      figures_.CountWrong();
      speed_.CountError();
      MarkFailedPiece(view, exam_, pass_.Items().PassPos());
    }
    // In a test the item pane is out of sight: the code panel on the test pane shows what was
    // expected until the prompt timer hides it.
    if (pass_.Testing()) {
      view.RichEditMVisible = false;
      view.PanelMVisible = true;
    }
    host_.RestartPromptTimer();
    view.EditInput.clear();
    RefreshStatusLabels();
    return false;
  }

  view.PanelMVisible = false;
  view.RichEditAssociate.clear();
  if (const std::optional<std::int32_t> time = pass_.StoreTime(elapsed, view.PanelMCaption.size()))
    SetAttribute(records_.Item(), "t", LowerHexText(static_cast<std::uint32_t>(*time / 10)));
  if (elapsed < DrillPass::AnswerTimeLimitMs) {
    const auto ms = static_cast<std::int32_t>(elapsed);
    figures_.AddAnswerTime(ms);
    speed_.CountTimedAnswer(ms, pass_.ItemChars());
    const std::int32_t speed = speed_.AverageSpeed();
    figures_.NoteSpeed(speed);
    view.LabelAverageSpeed = DecimalText(speed) + "/" + DecimalText(figures_.RecordSpeed());
  }
  const ItemTable& items = pass_.Items();
  speed_.CloseWindowAt(items.PassPos());
  if (view.LabelStatusName == Texts().StatusTest) {
    if (const std::optional<TestMark> mark = exam_.MarkAnswer(items.PassPos(), !pass_.Clean()))
      view.RichEditTestMarks.push_back(*mark);
  }
  changes_.Mark();
  view.RichEditCColour = ItemColour::Normal;
  const std::int32_t passPos = items.PassPos();
  if (!pass_.Testing()) {
    view.LabelRoundCount = DecimalText(items.PassLength() - passPos - 1) + "/" +
                           DecimalText(items.TailRoundsLeft()) + "/" +
                           DecimalText(items.RoundCount());
  } else {
    view.LabelRoundCount = DecimalText(items.PassLength() - passPos) + "/0/0";
  }
  if (const std::optional<std::int32_t> right = pass_.CountRight()) {
    figures_.CountRight();
    SetAttribute(records_.Item(), "r", *right);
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
    const bool testPass = pass_.Testing();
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

}  // namespace zm::trainer
