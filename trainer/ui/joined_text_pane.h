#pragma once
// A read-only text pane whose words are held together by word joiners, so that its lines break
// only between words. The joiners are for the layout alone: whatever the learner takes out of
// the pane (a copy, the selection that a middle click pastes, a drag) is the text without them.

#include <QTextEdit>

class QMimeData;

namespace zm::trainer {

inline constexpr char16_t kWordJoiner = 0x2060;

class JoinedTextPane : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

 protected:
  QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace zm::trainer
