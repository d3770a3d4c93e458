// codepeek: the Zhengma lookup strip.

#include <QApplication>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/program_folders.h"
#include "lookup/ui/form_angel.h"
#include "lookup/ui/form_main.h"
#include "platform/designed_faces.h"
#include "platform/folder_problem_text.h"
#include "platform/program_options.h"
#include "platform/qt_translations.h"
#include "platform/root_font.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "platform/wayland_session.h"

namespace {

const zm::tools::Tool kProgram{
    "codepeek", "codepeek [--toggle]",
    "Starts the Zhengma lookup strip of 青禾学苑.\n"
    "  --toggle     show or hide the strip; bind this command to a key in the desktop's\n"
    "               keyboard settings where the strip's own key (Ctrl+Alt+Shift+L) does not\n"
    "               reach it from other programs, as on Wayland\n"
    "  --help       show this help\n"
    "  --version    show the version\n"
    "Qt's own options (-platform NAME, -style NAME, ...) are passed on to Qt.\n"};

// What the loading thread hands over: the dictionary, or why it could not be loaded.
struct DictionaryLoad {
  std::unique_ptr<zm::Dictionary> dictionary;
  std::string error;
};

DictionaryLoad LoadInBackground(const std::filesystem::path& programFolder) {
  try {
    return {zm::LoadDictionary(programFolder), {}};
  } catch (const std::exception& error) {
    return {nullptr, error.what()};
  }
}

}  // namespace

int main(int argc, char** argv) {
  zm::ProgramOptions options;
  if (const std::optional<int> answered = zm::ReadProgramOptions(argc, argv, kProgram, options))
    return *answered;
  // The lock file names the process that holds it by this name.
  QCoreApplication::setApplicationName(QStringLiteral("codepeek"));
  const zm::ProgramFolders folders = zm::ProgramFoldersOfProcess(argv[0]);
  const std::filesystem::path& programFolder = folders.data;
  // The strip's folder is made before any window, so that it can hold the lock: one strip for
  // each user, and a later start shows it (or shows and hides it, for --toggle) and ends.
  const std::optional<zm::FolderProblem> settingsProblem = zm::PrepareSettingsFolder(folders);
  zm::InstanceClaim claim;
  if (!settingsProblem) {
    claim =
        zm::ClaimInstance(folders.settings, "codepeek",
                          options.toggle ? zm::InstanceRequest::Toggle : zm::InstanceRequest::Show);
    if (claim.endStatus) return *claim.endStatus;
  }
  zm::PreferXWayland(argc, argv);
  QApplication app(argc, argv);
  // The installed menu entry's name: Wayland's app id, and what the desktop matches windows by.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.qinghe.codepeek"));
  // The strip may be hidden while the help window closes; only quitting ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  zm::InstallDesignedFaces();
  zm::InstallQtTranslations(app);
  try {
    zm::RegisterRootFont(programFolder);
    // The strip works without its settings file; the learner is told that they are not kept.
    if (settingsProblem) {
      QMessageBox::warning(
          nullptr, QStringLiteral("codepeek"),
          zm::FolderProblemText(*settingsProblem) + QStringLiteral("\n本次的设置不会被保存。"));
    }
    zm::TFormMain main(programFolder, folders.settings.empty() ? std::filesystem::path()
                                                               : folders.settings / "codepeek.ini");
    zm::TFormAngel angel(programFolder);
    if (!angel.helpError().isEmpty()) {
      QMessageBox::critical(nullptr, QStringLiteral("codepeek"), angel.helpError());
    }
    // Asked to end by the system, the strip keeps its settings as "退　出" does.
    zm::TerminationSignals endRequests;
    QObject::connect(&endRequests, &zm::TerminationSignals::Received, &main,
                     &zm::TFormMain::N3Click);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &main,
                     &zm::TFormMain::CommitSessionData);
    if (!folders.settings.empty()) {
      // Started from the program folder of a build, the strip keeps its settings in the
      // current folder, so the desktop starts it there too.
      main.SetAutostart(zm::AutostartFile(zm::UserEnvironment::OfProcess(), "org.qinghe.codepeek"),
                        {"org.qinghe.codepeek", "青禾学苑 编码查询", folders.program / "codepeek",
                         folders.perUser ? std::filesystem::path() : folders.settings});
    }
    if (claim.instance) {
      QObject::connect(claim.instance.get(), &zm::SingleInstance::Requested, &main,
                       &zm::TFormMain::AnswerLaterStart);
      claim.instance->Listen();
    }
    main.show();
    main.CreateContents();
    QTimer::singleShot(0, &main, &zm::TFormMain::FinishStart);
    // The strip shows at once. The dictionary loads on a thread of its own, started only now
    // because memory it takes in while the windows are made slows their making; it joins the
    // windows, on this thread, the moment it is done. Everything else runs on this thread.
    QFutureWatcher<DictionaryLoad> arrival;
    QObject::connect(&arrival, &QFutureWatcherBase::finished, [&] {
      DictionaryLoad load = arrival.future().takeResult();
      try {
        if (load.dictionary) {
          angel.TakeDictionary(std::move(load.dictionary));
          main.AttachDictionary(angel);
          return;
        }
      } catch (const std::exception& error) {
        load.error = error.what();
      }
      QMessageBox::critical(nullptr, QStringLiteral("codepeek"),
                            QString::fromLocal8Bit(load.error.c_str()));
    });
    arrival.setFuture(QtConcurrent::run(LoadInBackground, programFolder));
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("codepeek"),
                          QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
