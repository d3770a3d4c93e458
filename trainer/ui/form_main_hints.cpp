// Hints, the lookup box and the code panel as the hints and the lookup show it.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "platform/qt_text.h"
#include "platform/root_font.h"
#include "trainer/ui/event_hook.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/palette.h"
#include "trainer/ui/window_fonts.h"

namespace zm::trainer {
namespace {

constexpr int kCodePanelHeight = 60;

// The focus moving to another window, or to a popup menu of the box itself, is no leaving.
bool LeavesWithinWindow(QEvent* event) {
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

int LineCount(QTextDocument& document) {
  document.size();  // lays the whole text out
  int lines = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    lines += block.layout()->lineCount();
  return lines;
}

}  // namespace

void TFormMain::ConnectHintsAndLookup() {
  // The richer code text looks like part of the code panel it covers.
  QPalette codes = RichEditM->palette();
  codes.setColor(QPalette::Base, kCodePanelColour);
  codes.setColor(QPalette::Text, Qt::white);
  RichEditM->setPalette(codes);
  RichEditM->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  scale_.SetFont(RichEditM, PointFace(QStringLiteral("宋体"), 21));

  // The learner clicks into the box; the focus never falls into it when the answer box moves
  // between the item panel and the test pane.
  EditLookup->setFocusPolicy(Qt::ClickFocus);
  connect(EditLookup, &QLineEdit::textEdited, this, [this](const QString& text) {
    Handle([this, &text] {
      core_->EditLookupChange(ToCp936(WithoutInvisibleMarks(text), LineBreaks::kKept));
    });
  });
  EventHook::Install(EditLookup, [this](QEvent* event) {
    switch (event->type()) {
      case QEvent::FocusIn:
        if (LeavesWithinWindow(event)) Handle([this] { core_->EditLookupEnter(); });
        break;
      case QEvent::FocusOut:
        if (LeavesWithinWindow(event)) Handle([this] { core_->EditLookupExit(); });
        break;
      case QEvent::KeyRelease:
        // Esc takes the learner back to the drill.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
          Handle([this] { core_->EditLookupExit(); });
        break;
      default:
        break;
    }
  });
  // So does a click on the item panel.
  for (QObject* itemPanelPart :
       {static_cast<QObject*>(ImageText), static_cast<QObject*>(RichEditC->viewport()),
        static_cast<QObject*>(PanelM), static_cast<QObject*>(RichEditM->viewport())}) {
    EventHook::Install(itemPanelPart, [this](QEvent* event) {
      if (event->type() == QEvent::MouseButtonPress && EditLookup->hasFocus()) {
        Handle([this] { core_->EditLookupExit(); });
      }
    });
  }
}

void TFormMain::RenderHints() {
  const MainView& v = core_->View();
  if (shownAssociate_ != v.RichEditAssociate ||
      shownAssociateCentred_ != v.RichEditAssociateCentred ||
      shownAssociateRootFont_ != v.RichEditAssociateRootFont) {
    shownAssociate_ = v.RichEditAssociate;
    shownAssociateCentred_ = v.RichEditAssociateCentred;
    shownAssociateRootFont_ = v.RichEditAssociateRootFont;
    RichEditAssociate->document()->setDefaultTextOption(
        QTextOption(v.RichEditAssociateCentred ? Qt::AlignHCenter : Qt::AlignLeft));
    RichEditAssociate->setPlainText(FromCp936(v.RichEditAssociate, LineBreaks::kCrLfAsLf));
    if (v.RichEditAssociateRootFont) ApplyRootFont(*RichEditAssociate);
  }
  if (shownExample_ != v.RichEditExample) {
    shownExample_ = v.RichEditExample;
    RichEditExample->setPlainText(FromCp936(v.RichEditExample, LineBreaks::kKept));
    ApplyRootFont(*RichEditExample);
  }
  if (v.RichEditExampleVisible) RichEditExample->raise();
  RenderRichEditM();

  // The looked-up code sits on the item panel, and the answer box waits out of sight.
  if (v.InputPlace == DrillPlace::LookupBox) {
    if (PanelM->parentWidget() != PanelText) PanelM->setParent(PanelText);
    PanelM->setFrameStyle(QFrame::NoFrame);
    scale_.Move(PanelM, QPoint(48, 95));
    PanelM->setVisible(v.PanelMVisible);
    PanelM->raise();
    scale_.Move(EditInput, QPoint(-500, PanelScale::Designed(EditInput).y()));
  }
  if (ToCp936(EditLookup->text(), LineBreaks::kKept) != v.EditLookup)
    EditLookup->setText(FromCp936(v.EditLookup, LineBreaks::kKept));
}

void TFormMain::RenderRichEditM() {
  const MainView& v = core_->View();
  if (shownCodes_ != v.RichEditM) {
    shownCodes_ = v.RichEditM;
    RichEditM->setPlainText(FromCp936(v.RichEditM, LineBreaks::kKept));
    ApplyRootFont(*RichEditM);
  }
  RichEditM->setVisible(v.RichEditMVisible);
  if (!v.RichEditMVisible) return;
  // The codes and the association on one line at size 21, or smaller when they need more.
  scale_.SetFont(RichEditM, PointFace(QStringLiteral("宋体"), 21));
  RichEditM->document()->setTextWidth(PanelM->width() - 2 * PanelM->frameWidth());
  const bool oneLine = LineCount(*RichEditM->document()) <= 1;
  if (!oneLine) scale_.SetFont(RichEditM, PointFace(QStringLiteral("宋体"), 12));
  const int height = oneLine ? 47 : 37;
  // Inside the panel's bevel, which the test pane gives it; the bevel keeps its width.
  const int bevel = PanelM->frameWidth();
  scale_.Place(RichEditM, QRect(bevel, kCodePanelHeight - bevel - height,
                                PanelScale::Designed(PanelM).width() - 2 * bevel, height));
}

}  // namespace zm::trainer
