#pragma once
// The state behind codepeek's popup menu (the checks "总在最前面", "编码大写显示", "监视剪贴板"
// and the captions of the show/hide item) and the commands that change it. Every command
// records its value in the settings file; the window then applies the state it finds here.

#include <filesystem>
#include <optional>
#include <string>

#include "lookup/core/settings_file.h"

namespace zm {

// Where the settings put the window; an unset side keeps the window's own placement.
struct StoredPlacement {
  std::optional<int> left;
  std::optional<int> top;
};

class LookupMenu {
 public:
  explicit LookupMenu(SettingsFile& settings);

  // Opens or creates the settings file, then applies, in order, Left, Top, StayOnTop (through
  // the stay-on-top command), UpCase and Monitor (through the monitor command). The first
  // attribute that is missing or not a decimal integer ends the reading quietly.
  StoredPlacement LoadSettings(const std::filesystem::path& path,
                               const NewSettingsGeometry& geometry);

  bool stayOnTop() const { return stayOnTop_; }  // N2
  bool upperCase() const { return upperCase_; }  // N6
  bool monitor() const { return monitor_; }      // N7

  // The show/hide item's caption, code page 936: it offers what the item would do, to hide the
  // strip while it is shown, to show it while it is hidden, however it came to be so.
  const std::string& showHideCaption(bool stripShown) const {
    return stripShown ? hideCaption_ : showCaption_;
  }
  // The strip was hidden, in any way. Until then the caption that hides it has no "(&T)".
  void StripHidden() { hideCaption_ = hideCaptionAfterwards_; }

  // N1 has shown or hidden the strip: ShowWindow records which, for the next save.
  void WindowCommand(bool shown);
  void ToggleStayOnTop();  // N2
  void ToggleUpperCase();  // N6
  // N7. Switching the monitor on also switches staying on top on.
  void ToggleMonitor();

  // "随桌面启动": `Start` holds whether the strip starts with the desktop, "1" or "0", saved.
  void ChooseStartWithDesktop(bool on);

  // A drag records both sides, a mouse release over the code box only the top. Not saved yet.
  void RecordPosition(int left, int top);
  void RecordTop(int top);
  // N3: the top is recorded and the settings saved.
  void Quit(int top);

 private:
  SettingsFile& settings_;
  bool stayOnTop_ = false;
  bool upperCase_ = true;  // ticked until the settings are read
  bool monitor_ = false;
  std::string showCaption_;
  std::string hideCaption_;
  std::string hideCaptionAfterwards_;
};

}  // namespace zm
