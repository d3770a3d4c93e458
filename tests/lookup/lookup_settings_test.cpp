// The settings file codepeek.ini through its life: created, read back, changed by the menu's
// commands and drags, saved, and restored at the next start.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "common/atomic_file.h"
#include "lookup/core/lookup_menu.h"
#include "lookup/core/settings_file.h"
#include "tests/support/test_support.h"

namespace zm {
namespace {

using test::G;

constexpr NewSettingsGeometry kScreen{1280, 1024, 225, 97};

class Settings : public testing::Test {
 protected:
  // One start of the program: a fresh window state reading the file.
  StoredPlacement Start() {
    file = std::make_unique<SettingsFile>();
    menu = std::make_unique<LookupMenu>(*file);
    return menu->LoadSettings(path, kScreen);
  }
  std::string OnDisk() const { return ReadWholeFile(path).value_or("<none>"); }
  void Write(std::string_view xml) const { ASSERT_TRUE(WriteFileAtomically(path, xml)); }
  std::string Attribute(const char* name) const {
    pugi::xml_document d;
    d.load_file(path.c_str());
    return d.child("codepeek").child("Setting").attribute(name).value();
  }

  test::TempDir folder;
  std::filesystem::path path = folder / "codepeek.ini";
  std::unique_ptr<SettingsFile> file;
  std::unique_ptr<LookupMenu> menu;
};

TEST_F(Settings, FirstStartWritesANewFileAndPlacesTheWindowAtTheBottomRight) {
  const StoredPlacement placement = Start();
  EXPECT_EQ(placement.left, 1280 - 225);
  EXPECT_EQ(placement.top, 1024 - 97 - 30);
  EXPECT_FALSE(menu->upperCase());  // although the check starts ticked
  EXPECT_FALSE(menu->stayOnTop());
  EXPECT_FALSE(menu->monitor());

  const std::string text = OnDisk();
  EXPECT_NE(text.find("encoding=\"gb2312\""), std::string::npos) << text;
  pugi::xml_document d;
  ASSERT_TRUE(d.load_string(text.c_str()));
  std::vector<std::pair<std::string, std::string>> attributes;
  for (const pugi::xml_attribute a : d.child("codepeek").child("Setting").attributes()) {
    attributes.emplace_back(a.name(), a.value());
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Start", "0"},     {"Hide", "0"},   {"Top", "897"},   {"Left", "1055"},
      {"StayOnTop", "0"}, {"UpCase", "0"}, {"Monitor", "0"}, {"ShowWindow", G("显示查询窗口(&T)")}};
  EXPECT_EQ(attributes, expected);
  // The file holds code page 936 bytes, with the ampersand escaped.
  EXPECT_NE(text.find(G("显示查询窗口(&amp;T)")), std::string::npos);
}

TEST_F(Settings, StoredValuesAreAppliedThroughTheirCommandsAndEveryStartRewritesTheFile) {
  struct Case {
    const char* stayOnTop;
    const char* upCase;
    const char* monitor;
    bool wantStayOnTop, wantUpper, wantMonitor;
    const char* storedStayOnTop;
  };
  const Case cases[] = {
      {"0", "0", "0", false, false, false, "0"},
      {"1", "0", "0", true, false, false, "1"},
      {"0", "7", "0", false, true, false, "0"},
      // The monitor forces staying on top, and the file says so afterwards.
      {"0", "0", "1", true, false, true, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stayOnTop) + c.upCase + c.monitor);
    const std::string original =
        std::string("<codepeek><Setting Left=\"10\" Top=\"20\" StayOnTop=\"") + c.stayOnTop +
        "\" UpCase=\"" + c.upCase + "\" Monitor=\"" + c.monitor + "\"/></codepeek>";
    Write(original);
    const StoredPlacement placement = Start();
    EXPECT_EQ(placement.left, 10);
    EXPECT_EQ(placement.top, 20);
    EXPECT_EQ(menu->stayOnTop(), c.wantStayOnTop);
    EXPECT_EQ(menu->upperCase(), c.wantUpper);
    EXPECT_EQ(menu->monitor(), c.wantMonitor);
    EXPECT_NE(OnDisk(), original);  // written again by the commands
    EXPECT_EQ(Attribute("StayOnTop"), c.storedStayOnTop);
    EXPECT_EQ(Attribute("Monitor"), c.monitor);
  }
}

TEST_F(Settings, ASaveThatChangesNothingLeavesTheFileAlone) {
  Start();
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(path, old);
  Start();  // its commands save the same text
  EXPECT_EQ(std::filesystem::last_write_time(path), old);
  menu->ToggleUpperCase();
  EXPECT_NE(std::filesystem::last_write_time(path), old);
  EXPECT_EQ(Attribute("UpCase"), "1");
  // A file removed behind the program's back is written again by the next save.
  std::filesystem::remove(path);
  EXPECT_TRUE(file->Save());
  EXPECT_EQ(Attribute("UpCase"), "1");
}

TEST_F(Settings, ReadingStopsQuietlyAtTheFirstBadValue) {
  // UpCase is missing: the check stays ticked and the monitor is not applied.
  Write("<codepeek><Setting Left='5' Top='6' StayOnTop='1' Monitor='1'/></codepeek>");
  StoredPlacement placement = Start();
  EXPECT_EQ(placement.top, 6);
  EXPECT_TRUE(menu->stayOnTop());
  EXPECT_TRUE(menu->upperCase());
  EXPECT_FALSE(menu->monitor());

  // Top is not a decimal integer: the left is applied, nothing after it, nothing is written.
  const std::string badTop = "<codepeek><Setting Left='5' Top='6px' StayOnTop='1'/></codepeek>";
  Write(badTop);
  placement = Start();
  EXPECT_EQ(placement.left, 5);
  EXPECT_FALSE(placement.top);
  EXPECT_FALSE(menu->stayOnTop());
  EXPECT_EQ(OnDisk(), badTop);
}

TEST_F(Settings, ADragThenQuitIsWhereTheNextStartPlacesTheWindow) {
  Start();
  menu->RecordPosition(300, 400);
  menu->Quit(410);  // the window's top at quitting wins over the drag's
  const StoredPlacement placement = Start();
  EXPECT_EQ(placement.left, 300);
  EXPECT_EQ(placement.top, 410);
}

TEST_F(Settings, RecordedValuesWaitForTheNextSave) {
  Start();
  menu->RecordTop(5);
  menu->WindowCommand(false);
  EXPECT_EQ(Attribute("Top"), "897");
  menu->ToggleUpperCase();
  EXPECT_EQ(Attribute("Top"), "5");
  EXPECT_EQ(Attribute("UpCase"), "1");
  EXPECT_EQ(Attribute("ShowWindow"), G("隐藏查询窗口(&T)"));
}

TEST_F(Settings, TheShowHideItemOffersWhatItWouldDo) {
  Start();
  const auto recorded = [this] {
    return std::string(
        file->document().child("codepeek").child("Setting").attribute("ShowWindow").value());
  };
  EXPECT_EQ(menu->showHideCaption(true), G("隐藏查询窗口"));
  EXPECT_EQ(menu->showHideCaption(false), G("显示查询窗口(&T)"));
  menu->WindowCommand(false);
  EXPECT_EQ(recorded(), G("隐藏查询窗口(&T)"));
  // Once hidden, in any way, the caption that hides the strip has its key.
  menu->StripHidden();
  EXPECT_EQ(menu->showHideCaption(true), G("隐藏查询窗口(&T)"));
  EXPECT_EQ(menu->showHideCaption(false), G("显示查询窗口(&T)"));
  menu->WindowCommand(true);
  EXPECT_EQ(recorded(), G("显示查询窗口(&T)"));
}

TEST_F(Settings, SwitchingTheMonitorOffLeavesStayingOnTopAsItIs) {
  Start();
  menu->ToggleMonitor();
  EXPECT_TRUE(menu->stayOnTop());
  menu->ToggleMonitor();
  EXPECT_FALSE(menu->monitor());
  EXPECT_TRUE(menu->stayOnTop());
  EXPECT_EQ(Attribute("Monitor"), "0");
  EXPECT_EQ(Attribute("StayOnTop"), "1");
}

TEST_F(Settings, AFileWithoutSettingGetsAFreshOneFromTheCommands) {
  Write("<?xml version='1.0' encoding='gb2312'?>\n<codepeek/>\n");
  const StoredPlacement placement = Start();
  EXPECT_FALSE(placement.left);
  EXPECT_TRUE(menu->upperCase());
  menu->ToggleStayOnTop();
  menu->RecordPosition(1, 2);
  menu->Quit(3);
  EXPECT_EQ(Attribute("StayOnTop"), "1");
  EXPECT_EQ(Attribute("Left"), "1");
  EXPECT_EQ(Attribute("Top"), "3");
  EXPECT_NE(OnDisk().find("encoding=\"gb2312\""), std::string::npos);  // its declaration is kept
}

TEST_F(Settings, AFileThatCannotBeReadIsNeverSavedOver) {
  const std::string broken = "<codepeek><Setting Left='1'";
  Write(broken);
  EXPECT_FALSE(Start().left);
  menu->ToggleMonitor();
  menu->ToggleUpperCase();
  menu->RecordPosition(1, 2);
  menu->WindowCommand(false);
  menu->Quit(3);
  EXPECT_TRUE(menu->monitor());
  EXPECT_TRUE(menu->stayOnTop());
  EXPECT_FALSE(menu->upperCase());
  EXPECT_FALSE(file->WriteBackAtExit());
  EXPECT_EQ(OnDisk(), broken);
}

TEST_F(Settings, OnlyAChangedFileReadFromDiskIsWrittenBackAtExit) {
  // Created in this run and changed: not written back.
  Start();
  menu->RecordTop(1);
  EXPECT_FALSE(file->WriteBackAtExit());
  EXPECT_EQ(Attribute("Top"), "897");

  // Read from disk, saved by the start-up commands, then unchanged: nothing to write.
  Start();
  EXPECT_FALSE(file->WriteBackAtExit());
  menu->RecordTop(897);  // the same value is no change
  EXPECT_FALSE(file->WriteBackAtExit());

  // Read from disk and changed: written back.
  menu->RecordPosition(7, 8);
  EXPECT_TRUE(file->WriteBackAtExit());
  EXPECT_EQ(Attribute("Left"), "7");
  EXPECT_EQ(Attribute("Top"), "8");
}

}  // namespace
}  // namespace zm
