#include "trainer/ui/joined_text_pane.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace zm::trainer {

QMimeData* JoinedTextPane::createMimeDataFromSelection() const {
  // The joiners are taken out of a copy of the selection that keeps its formats, so that the
  // rich text a word processor pastes holds the same characters as the plain text.
  QTextDocument selection;
  QTextCursor(&selection).insertFragment(textCursor().selection());
  const QString joiner(QChar{kWordJoiner});
  for (QTextCursor found = selection.find(joiner); !found.isNull();
       found = selection.find(joiner, found))
    found.removeSelectedText();
  const QTextDocumentFragment text(&selection);
  auto* data = new QMimeData;
  data->setText(text.toPlainText());
  data->setHtml(text.toHtml());
  return data;
}

}  // namespace zm::trainer
