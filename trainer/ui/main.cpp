// rootdrill: the Zhengma trainer. Registers the root font, creates the windows in their order
// (launcher, main window, help window, dictionary holder, About box) and runs the event loop.
// The launcher's picture shows first, while the others are made.

#include <QApplication>
#include <QMessageBox>
#include <filesystem>
#include <optional>

#include "common/code_table.h"
#include "common/program_folders.h"
#include "platform/designed_faces.h"
#include "platform/folder_problem_text.h"
#include "platform/program_options.h"
#include "platform/qt_translations.h"
#include "platform/root_font.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "trainer/ui/about_box.h"
#include "trainer/ui/form_angel.h"
#include "trainer/ui/form_help.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/form_start.h"

namespace {

const zm::tools::Tool kProgram{
    "rootdrill", "rootdrill [--toggle]",
    "Starts the Zhengma trainer of 青禾学苑.\n"
    "  --toggle     show or hide the trainer's window; bind this command to a key in the\n"
    "               desktop's keyboard settings where the trainer's own show/hide key (F9)\n"
    "               does not reach it from other programs, as on Wayland\n"
    "  --help       show this help\n"
    "  --version    show the version\n"
    "Qt's own options (-platform NAME, -style NAME, ...) are passed on to Qt.\n"};

}  // namespace

int main(int argc, char** argv) {
  zm::ProgramOptions options;
  if (const std::optional<int> answered = zm::ReadProgramOptions(argc, argv, kProgram, options))
    return *answered;
  // The lock file names the process that holds it by this name.
  QCoreApplication::setApplicationName(QStringLiteral("rootdrill"));
  const zm::ProgramFolders folders = zm::ProgramFoldersOfProcess(argv[0]);
  const std::optional<zm::FolderProblem> problem = zm::PrepareLearnerFolder(folders);
  // One trainer for each learner: two writing one document would each lose the other's answers.
  // A later start shows the running one (or shows and hides it, for --toggle) and ends.
  zm::InstanceClaim claim;
  if (!problem) {
    claim =
        zm::ClaimInstance(folders.learner, "rootdrill",
                          options.toggle ? zm::InstanceRequest::Toggle : zm::InstanceRequest::Show);
    if (claim.endStatus) return *claim.endStatus;
  }
  QApplication app(argc, argv);
  // The installed menu entry's name: Wayland's app id, and what the desktop matches windows by.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.qinghe.rootdrill"));
  const QString caption = QStringLiteral("  青禾学苑");
  zm::InstallDesignedFaces();
  zm::InstallQtTranslations(app);
  try {
    // Without a place for the learner's document every answer would be lost; the learner is
    // told where and why before any training starts.
    if (problem) {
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
    zm::DecompTable decomposition;
    zm::trainer::TFormStart launcher(folders.data);
    launcher.ShowPicture();
    zm::trainer::TFormMain main(folders, &launcher);
    launcher.SetMainForm(&main);
    zm::trainer::TFormHelp help(folders);
    zm::trainer::TFormAngel angel(main, codes, decomposition, folders.data);
    zm::trainer::TAboutBox about(folders.data);
    main.SetHelpWindows(&help, &about);
    // A program asked to end by the system keeps the learner's progress as "退　出" does.
    zm::TerminationSignals endRequests;
    QObject::connect(&endRequests, &zm::TerminationSignals::Received, &main,
                     &zm::trainer::TFormMain::EndBySignal);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &main,
                     [&main](QSessionManager& manager) {
                       zm::QtSessionEnd session(manager);
                       main.CommitSessionData(session);
                     });
    if (claim.instance) {
      QObject::connect(claim.instance.get(), &zm::SingleInstance::Requested, &main,
                       &zm::trainer::TFormMain::AnswerLaterStart);
      claim.instance->Listen();
    }
    launcher.ShowSplash();
    return QApplication::exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, caption, QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
