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
#include "platform/qt_translations.h"
#include "platform/root_font.h"

namespace {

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
  const zm::ProgramFolders folders = zm::ProgramFoldersOfProcess(argv[0]);
  const std::filesystem::path& programFolder = folders.data;
  QApplication app(argc, argv);
  // The strip may be hidden while the help window closes; only quitting ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  zm::InstallDesignedFaces();
  zm::InstallQtTranslations(app);
  try {
    zm::RegisterRootFont(programFolder);
    // The strip works without its settings file; the learner is told that they are not kept.
    const std::optional<zm::FolderProblem> settingsProblem = zm::PrepareSettingsFolder(folders);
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
