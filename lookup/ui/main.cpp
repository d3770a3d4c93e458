// codepeek: the Zhengma lookup strip.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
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
  const std::filesystem::path programFolder = ProgramFolder(argv[0]);
  QApplication app(argc, argv);
  // The strip may be hidden while the help window closes; only quitting ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  zm::InstallDesignedFaces();
  try {
    zm::RegisterRootFont(programFolder);
    zm::TFormMain main(programFolder);
    zm::TFormAngel angel(programFolder);
    if (!angel.helpError().isEmpty()) {
      QMessageBox::critical(nullptr, QStringLiteral("codepeek"), angel.helpError());
    }
    main.show();
    QTimer::singleShot(0, &main, &zm::TFormMain::FinishStart);
    // The strip shows at once. The dictionary loads on a thread of its own, started only now
    // because memory it takes in while the windows are made slows their making; it joins the
    // windows, on this thread, the moment it is done. Everything else runs on this thread.
    std::future<std::unique_ptr<zm::Dictionary>> dictionary =
        std::async(std::launch::async, zm::LoadDictionary, programFolder);
    QTimer arrival;
    arrival.setInterval(1);
    QObject::connect(&arrival, &QTimer::timeout, [&] {
      if (dictionary.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
      arrival.stop();
      try {
        angel.TakeDictionary(dictionary.get());
        main.AttachDictionary(angel);
      } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("codepeek"), QString::fromLocal8Bit(error.what()));
      }
    });
    arrival.start();
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("codepeek"), QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
