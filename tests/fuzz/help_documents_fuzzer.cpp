// The help documents as rootdrill meets them: the input is both help/help.txt (the help
// window's topics and texts) and help/unithelp.txt (the library panel's unit help). Every topic
// is chosen, every unit's help is shown, the learner types into the current one, and both are
// saved. A document that was read whole is written so that it reads back with the same topics
// and the typed text; one that could not be read stays byte for byte as it was.

#include <string>
#include <string_view>
#include <vector>

#include "common/atomic_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "trainer/core/general_help.h"
#include "trainer/core/library_buttons.h"
#include "trainer/core/unit_help_document.h"

namespace {

using zm::trainer::GeneralHelp;
using zm::trainer::UnitHelpDocument;

constexpr std::string_view kTyped = "typed by the learner";
constexpr std::string_view kSeparator = "---------";

// The last row that names a topic rather than drawing the separator line, or -1.
std::int32_t LastTopicRow(const std::vector<std::string>& rows) {
  for (std::size_t row = rows.size(); row-- > 0;) {
    if (rows[row] != kSeparator) return static_cast<std::int32_t>(row);
  }
  return -1;
}

void CheckGeneralHelp(const std::filesystem::path& path, std::string_view input) {
  GeneralHelp help;
  help.LoadHelpDocument(path);
  help.ShowHelpTopic();
  for (std::size_t row = 0; row < help.view.ListBox.size(); ++row)
    help.ListBoxClick(static_cast<std::int32_t>(row));
  const std::int32_t row = LastTopicRow(help.view.ListBox);
  help.MemoHelpChange(kTyped, true);
  if (!help.SaveHelpDocument()) {
    ZM_FUZZ_EXPECT(zm::ReadWholeFile(path) == std::string(input));
    return;
  }
  GeneralHelp reread;
  reread.LoadHelpDocument(path);
  ZM_FUZZ_EXPECT(reread.view.ListBox == help.view.ListBox);
  if (row < 0) return;
  reread.ListBoxClick(row);
  ZM_FUZZ_EXPECT(reread.view.MemoHelp == kTyped);
}

void CheckUnitHelp(const std::filesystem::path& path, std::string_view input) {
  UnitHelpDocument help;
  help.Load(path);
  for (const zm::trainer::LibraryButton& button : zm::trainer::LibraryButtons())
    help.HelpOf(button.helpKey);
  const std::string& key = zm::trainer::LibraryButtons().front().helpKey;
  help.HelpOf(key);
  help.SetCurrentText(kTyped);
  if (!help.Save()) {
    ZM_FUZZ_EXPECT(!help.Loaded());
    ZM_FUZZ_EXPECT(zm::ReadWholeFile(path) == std::string(input));
    return;
  }
  UnitHelpDocument reread;
  reread.Load(path);
  ZM_FUZZ_EXPECT(reread.Loaded());
  ZM_FUZZ_EXPECT(reread.HelpOf(key) == kTyped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = zm::fuzz::InputText(data, size);
  const std::filesystem::path help = zm::fuzz::EmptyWorkFolder() / "help";
  zm::fuzz::PutFile(help / "help.txt", input);
  zm::fuzz::PutFile(help / "unithelp.txt", input);
  CheckGeneralHelp(help / "help.txt", input);
  CheckUnitHelp(help / "unithelp.txt", input);
  return 0;
}
