// rootdrill: the Zhengma trainer. Registers the root font, creates the windows in their order
// (launcher, main window, help window, dictionary holder, About box) and runs the event loop.

#include <QApplication>
#include <QMessageBox>
#include <filesystem>

#include "platform/designed_faces.h"
#include "platform/root_font.h"
#include "trainer/ui/about_box.h"
#include "trainer/ui/form_angel.h"
#include "trainer/ui/form_help.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/form_start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("rootdrill"));
  const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
  zm::RegisterRootFont(programFolder);
  zm::InstallDesignedFaces();
  try {
    zm::trainer::TFormStart launcher(programFolder);
    zm::trainer::TFormMain main(programFolder, &launcher);
    launcher.SetMainForm(&main);
    zm::trainer::TFormHelp help(std::filesystem::current_path(), programFolder);
    zm::trainer::TFormAngel angel(main);
    zm::trainer::TAboutBox about(programFolder);
    main.SetHelpWindows(&help, &about);
    launcher.ShowSplash();
    return QApplication::exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("  青禾学苑"), QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
