// Asking for help instead of answering: the code panel shows the expected codes for a second
// with the item's memory hints, and the item counts as failed.

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/exam_pane.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"
#include "trainer/core/word_code_hint.h"

namespace zm::trainer {
namespace {

// The memory panes of a training item: its shape and association hints, or an example of it in
// use.
void ShowMemoryHints(MainView& view, pugi::xml_node item, std::int32_t unitNo,
                     const CodeTable* table, bool capitals) {
  const pugi::xml_attribute shape = item.attribute("s");
  const pugi::xml_attribute association = item.attribute("a");
  // Codes are letters, so the caption's second byte is its second character. Read as shown:
  // in small letters it is never "D", and every code of two letters or more gets both hints.
  const std::string& caption = view.PanelMCaption;
  if ((unitNo == 12 || unitNo == 13) && caption.size() >= 2 && caption[1] != 'D') {
    std::string text;
    if (shape) text += Texts().ShapeMemory + shape.value() + "\r\n\r\n";
    if (association) text += Texts().AssociationMemory + association.value();
    view.RichEditAssociate = std::move(text);
    view.RichEditAssociateCentred = false;
    view.RichEditAssociateRootFont = true;
  } else if (unitNo >= 200) {
    // Units from 200 on show an example of the item in use instead.
    view.RichEditAssociate.clear();
    view.RichEditExample =
        association ? view.RichEditC + ": " + association.value() : std::string();
    view.RichEditExampleVisible = true;
  } else {
    view.RichEditAssociateCentred = true;
    // A word of a unit that takes its codes from the table shows how its code is made, as a
    // character's hints show its roots.
    const std::string wordHint =
        unitNo >= 20 && table != nullptr ? WordCodeHint(view.RichEditC, *table, capitals) : "";
    if (!wordHint.empty()) {
      view.RichEditAssociate = "\r\n\r\n" + wordHint;
      if (association) view.RichEditAssociate += "\r\n" + std::string(association.value());
    } else if (association) {
      view.RichEditAssociate = "\r\n\r\n" + std::string(association.value());
    }
    view.RichEditAssociateRootFont = unitNo < 20;
  }
}

}  // namespace

void Trainer::ShowHint(std::int32_t key) {
  if (!PassRunning()) return;
  host_.StartPromptTimer();
  // In a test the memory panes stay empty; the association, if any, joins the codes instead.
  const pugi::xml_attribute association = records_.Item().attribute("a");
  view.RichEditMVisible = pass_.Testing() && association;
  if (view.RichEditMVisible) {
    view.RichEditM = records_.UnitNo() < 0 ? view.EditM : view.EditM + " " + association.value();
  }
  view.PanelMVisible = true;
  if (!pass_.Testing()) {
    ShowMemoryHints(view, records_.Item(), records_.UnitNo(), codeTable_,
                    !settings_.SmallLetters());
    host_.RestartPromptTimer();
  }
  pass_.NoteHint();
  // A hint fails the item like a wrong answer. In training it is no error of the pass; in a
  // test it is, so that the hinted item is retested as a wrongly answered one is.
  if (const std::optional<std::int32_t> wrong = pass_.Fail()) {
    figures_.CountWrong();
    SetAttribute(records_.Item(), "w", *wrong);
    view.RichEditCColour = ItemColour::Failed;
    if (pass_.Testing()) speed_.CountError();
    MarkFailedPiece(view, exam_, pass_.Items().PassPos());
  }
  if (key == vk::kDecimal) {
    view.EditInput.clear();
  } else {
    view.EditInput = std::string(TrimBlanks(view.EditInput));
  }
}

void Trainer::TimerPromptTimer() {
  if (focus_ != TextFocus::EditLookup) view.PanelMVisible = false;
  host_.StopPromptTimer();
  view.EditInput = std::string(TrimBlanks(view.EditInput));
}

}  // namespace zm::trainer
