// rootdrill: the Zhengma trainer. Registers the root font, creates the windows in their order
// (launcher, main window, help window, dictionary holder, About box) and runs the event loop.
// The launcher's picture shows first, while the others are made.

#include <QApplication>
#include <QMessageBox>
#include <filesystem>

#include "common/code_table.h"
#include "common/program_folders.h"
#include "platform/designed_faces.h"
#include "platform/folder_problem_text.h"
#include "platform/qt_translations.h"
#include "platform/root_font.h"
#include "trainer/ui/about_box.h"
#include "trainer/ui/form_angel.h"
#include "trainer/ui/form_help.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/form_start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("rootdrill"));
  const QString caption = QStringLiteral("  青禾学苑");
  zm::InstallDesignedFaces();
  zm::InstallQtTranslations(app);
  try {
    const zm::ProgramFolders folders = zm::ProgramFoldersOfProcess(argv[0]);
    // Without a place for the learner's document every answer would be lost; the learner is
    // told where and why before any training starts.
    if (const auto problem = zm::PrepareLearnerFolder(folders)) {
      QMessageBox::critical(
          nullptr, caption,
          zm::FolderProblemText(*problem) +
              QStringLiteral("\n青禾学苑要在这里保存你的学习进度，请检查后再启动。"));
      return 1;
    }
    zm::RegisterRootFont(folders.data);
    // Made before the windows and so destroyed after them: the main window's core reads it to
    // its last save.
    zm::CodeTable codes;
    zm::trainer::TFormStart launcher(folders.data);
    launcher.ShowPicture();
    zm::trainer::TFormMain main(folders, &launcher);
    launcher.SetMainForm(&main);
    zm::trainer::TFormHelp help(folders);
    zm::trainer::TFormAngel angel(main, codes, folders.data);
    zm::trainer::TAboutBox about(folders.data);
    main.SetHelpWindows(&help, &about);
    launcher.ShowSplash();
    return QApplication::exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, caption, QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
