#pragma once
// What a modal message box shows, read while it is open: the window tests answer the boxes the
// programs show and check what the learner read on them.

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

namespace zm::test {

struct ShownBox {
  QString text;
  QStringList buttons;
  QFont font;
};

// Runs `action`, answering every message box it shows with its button `answer` (or its only
// button when it has no such one); returns the boxes in the order they were shown.
inline std::vector<ShownBox> AnswerMessageBoxes(const std::function<void()>& action,
                                                QMessageBox::StandardButton answer) {
  std::vector<ShownBox> shown;
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    ShownBox seen{box->text(), {}, box->font()};
    for (const QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    shown.push_back(seen);
    QAbstractButton* pressed = box->button(answer);
    (pressed != nullptr ? pressed : box->buttons().front())->click();
  });
  watcher.start();
  action();
  return shown;
}

// A button's text without its mnemonic "(&Y)", which Chinese buttons keep from the English
// letter: what is left must hold no Latin letter.
inline bool SpeaksChinese(const QString& buttonText) {
  QString text = buttonText;
  text.remove(QRegularExpression(QStringLiteral("\\(&[A-Za-z]\\)")));
  return !text.isEmpty() && !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

}  // namespace zm::test
