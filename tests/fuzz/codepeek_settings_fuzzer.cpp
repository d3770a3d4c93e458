// codepeek.ini as codepeek meets it: the input is the file. The menu reads its settings, every
// menu command runs, the window is dragged and the program quits. A file that could be read
// ends up holding what the commands recorded; one that could not be read is never written and
// stays byte for byte as it was.

#include <string>
#include <string_view>

#include "common/atomic_file.h"
#include "lookup/core/lookup_menu.h"
#include "lookup/core/settings_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr zm::NewSettingsGeometry kScreen{1280, 1024, 225, 110};
constexpr int kDraggedLeft = 17;
constexpr int kDraggedTop = 29;
constexpr int kQuitTop = 345;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = zm::fuzz::InputText(data, size);
  const std::filesystem::path path = zm::fuzz::EmptyWorkFolder() / "codepeek.ini";
  zm::fuzz::PutFile(path, input);

  zm::SettingsFile settings;
  zm::LookupMenu menu(settings);
  menu.LoadSettings(path, kScreen);
  // The monitor's one-line strip always stays on top.
  ZM_FUZZ_EXPECT(!menu.monitor() || menu.stayOnTop());

  menu.WindowCommand(false);
  menu.ToggleUpperCase();
  menu.ToggleStayOnTop();
  menu.ToggleMonitor();
  ZM_FUZZ_EXPECT(!menu.monitor() || menu.stayOnTop());
  menu.StripHidden();
  menu.WindowCommand(true);
  menu.RecordPosition(kDraggedLeft, kDraggedTop);
  menu.Quit(kQuitTop);
  const bool saved = settings.Save();
  settings.WriteBackAtExit();

  if (!saved) {
    ZM_FUZZ_EXPECT(zm::ReadWholeFile(path) == std::string(input));
    return 0;
  }
  zm::SettingsFile reread;
  reread.Open(path, kScreen);
  ZM_FUZZ_EXPECT(reread.ReadInt("Left") == kDraggedLeft);
  ZM_FUZZ_EXPECT(reread.ReadInt("Top") == kQuitTop);
  ZM_FUZZ_EXPECT(reread.ReadInt("UpCase") == (menu.upperCase() ? 1 : 0));
  ZM_FUZZ_EXPECT(reread.ReadInt("Monitor") == (menu.monitor() ? 1 : 0));
  ZM_FUZZ_EXPECT(reread.ReadInt("StayOnTop") == (menu.stayOnTop() ? 1 : 0));
  return 0;
}
