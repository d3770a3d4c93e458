// rootdrill: the Zhengma trainer. Registers the root font, creates the windows in their order
// (launcher, main window, dictionary holder) and runs the event loop.

#include <QApplication>
#include <QMessageBox>
#include <filesystem>

#include "platform/designed_faces.h"
#include "platform/root_font.h"
#include "trainer/ui/form_angel.h"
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
    zm::trainer::TFormAngel angel(main);
    launcher.show();
    return QApplication::exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("  青禾学苑"), QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
