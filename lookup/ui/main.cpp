// codepeek: the Zhengma lookup strip.

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <filesystem>

#include "lookup/ui/form_angel.h"
#include "lookup/ui/form_main.h"
#include "platform/designed_faces.h"
#include "platform/root_font.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The strip may be hidden while the help window closes; only quitting ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  zm::InstallDesignedFaces();
  const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
  try {
    zm::RegisterRootFont(programFolder);
    zm::TFormMain main(programFolder);
    zm::TFormAngel angel(programFolder, main.scramblerState());
    main.AttachDictionary(angel);
    if (!angel.helpError().isEmpty()) {
      QMessageBox::critical(nullptr, QStringLiteral("codepeek"), angel.helpError());
    }
    main.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("codepeek"), QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
