#pragma once
// The launcher and the main window on a program folder of their own, on a learner's document
// written by the test, past the splash. The window has no pictures.

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <string>

#include "common/scrambler.h"
#include "platform/qt_text.h"
#include "tests/support/test_support.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/form_start.h"

namespace zm::trainer {

// A document whose status names its unit by "%s", made to open the unit given.
inline std::string DocumentOpenAt(const char* document, const char* unit) {
  std::string text = document;
  text.replace(text.find("%s"), 2, unit);
  return text;
}

struct WindowProgram {
  // The launcher opens the unit on its first tick, as it does while the splash shows; unless
  // told to wait, the learner's click then hands over to the main window.
  explicit WindowProgram(const char* documentUtf8, bool handOver = true) {
    std::filesystem::create_directories(dir.path() / "users");
    ScramblerState state;
    WriteScrambled(state, dir.path() / "users" / "user0.dat", zm::test::G(documentUtf8));
    launcher = std::make_unique<TFormStart>(dir.path());
    main = std::make_unique<TFormMain>(
        FoldersBesideProgram(dir.path(), std::filesystem::current_path()), launcher.get());
    launcher->SetMainForm(main.get());
    launcher->show();
    launcher->Timer2->start();
    QTest::qWaitFor([this] { return !launcher->Timer2->isActive(); });
    if (handOver) launcher->StartLearning();
  }

  QString Item() const { return main->RichEditC->toPlainText(); }
  // The code of the item on show, as the core expects it.
  QString Code() const { return FromCp936(main->Core().View().EditM, LineBreaks::kKept); }
  void Type(const QString& letters) {
    for (const QChar c : letters)
      QTest::keyClick(main->EditInput, static_cast<Qt::Key>(c.toUpper().unicode()));
  }
  // Keys go where the window's key preview takes them: to the focused control, or the window.
  void Key(Qt::Key key) {
    QWidget* target = main->focusWidget() != nullptr ? main->focusWidget() : main.get();
    QTest::keyClick(target, key);
  }

  zm::test::TempDir dir;
  std::unique_ptr<TFormStart> launcher;
  std::unique_ptr<TFormMain> main;
};

}  // namespace zm::trainer
