#include "lookup/core/lookup_menu.h"

#include "common/cp936_text.h"

namespace zm {

LookupMenu::LookupMenu(SettingsFile& settings)
    : settings_(settings),
      showCaption_(Utf8ToCp936("显示查询窗口(&T)")),
      hideCaption_(Utf8ToCp936("隐藏查询窗口")),
      hideCaptionAfterwards_(Utf8ToCp936("隐藏查询窗口(&T)")) {}

StoredPlacement LookupMenu::LoadSettings(const std::filesystem::path& path,
                                         const NewSettingsGeometry& geometry) {
  settings_.Open(path, geometry);
  StoredPlacement placement;
  if (!(placement.left = settings_.ReadInt("Left"))) return placement;
  if (!(placement.top = settings_.ReadInt("Top"))) return placement;
  // The two commands flip their check, so each starts from the opposite of the stored value.
  const std::optional<int> stayOnTop = settings_.ReadInt("StayOnTop");
  if (!stayOnTop) return placement;
  stayOnTop_ = *stayOnTop == 0;
  ToggleStayOnTop();
  const std::optional<int> upperCase = settings_.ReadInt("UpCase");
  if (!upperCase) return placement;
  upperCase_ = *upperCase != 0;
  const std::optional<int> monitor = settings_.ReadInt("Monitor");
  if (!monitor) return placement;
  monitor_ = *monitor == 0;
  ToggleMonitor();
  return placement;
}

void LookupMenu::WindowCommand(bool shown) {
  settings_.Record("ShowWindow", shown ? showCaption_ : hideCaptionAfterwards_);
}

void LookupMenu::ToggleStayOnTop() {
  stayOnTop_ = !stayOnTop_;
  settings_.Record("StayOnTop", stayOnTop_ ? "1" : "0");
  settings_.Save();
}

void LookupMenu::ToggleUpperCase() {
  upperCase_ = !upperCase_;
  settings_.Record("UpCase", upperCase_ ? "1" : "0");
  settings_.Save();
}

void LookupMenu::ToggleMonitor() {
  monitor_ = !monitor_;
  if (monitor_) {
    // The one-line strip must stay visible over the windows the user copies from.
    stayOnTop_ = false;
    ToggleStayOnTop();
  }
  settings_.Record("Monitor", monitor_ ? "1" : "0");
  settings_.Save();
}

void LookupMenu::ChooseStartWithDesktop(bool on) {
  settings_.Record("Start", on ? "1" : "0");
  settings_.Save();
}

void LookupMenu::RecordPosition(int left, int top) {
  settings_.Record("Left", left);
  settings_.Record("Top", top);
}

void LookupMenu::RecordTop(int top) { settings_.Record("Top", top); }

void LookupMenu::Quit(int top) {
  settings_.Record("Top", top);
  settings_.Save();
}

}  // namespace zm
