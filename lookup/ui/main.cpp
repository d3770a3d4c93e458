// codepeek: the Zhengma lookup strip.

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>

#include "lookup/ui/form_angel.h"
#include "lookup/ui/form_main.h"
#include "platform/designed_faces.h"
#include "platform/root_font.h"

namespace {

// The folder of the running program: its data lie beside it.
std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::absolute(argv0).parent_path() : exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  // The dictionary loads on its own thread while the windows are made; the help window takes
  // it over before the first event is handled, so everything else stays on one thread.
  const std::filesystem::path programFolder = ProgramFolder(argv[0]);
  std::future<std::unique_ptr<zm::Dictionary>> dictionary =
      std::async(std::launch::async, zm::LoadDictionary, programFolder);
  QApplication app(argc, argv);
  // The strip may be hidden while the help window closes; only quitting ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  zm::InstallDesignedFaces();
  try {
    zm::RegisterRootFont(programFolder);
    zm::TFormMain main(programFolder);
    zm::TFormAngel angel(programFolder, dictionary.get());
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
