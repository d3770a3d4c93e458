// Typed commands: the trainer's maintenance and expert functions, typed into the answer box
// after a colon and run on Enter.

#include <charconv>
#include <optional>

#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"
#include "trainer/core/unit_records_backup.h"

namespace zm::trainer {
namespace {

// A path as the learner reads it in a message.
std::string PathText(const std::filesystem::path& path) { return Utf8ToCp936(path.string()); }

// What a maintenance command did, in the one line under the item (and on the test pane), where
// it waits for no button and stays until the next answer.
void TellOnPromptLine(MainView& view, std::string text) {
  view.PanelPrompt = text;
  view.LabelPrompt = std::move(text);
}

// A whole decimal integer with an optional sign, or none.
std::optional<std::int32_t> ParseInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void Trainer::RunCommand(std::string_view inputText) {
  // The commands change the answer box the text may come from.
  const std::string input(inputText);
  std::string command(TrimBlanks(input));
  SetAsciiCase(command, true);
  bool clearInput = true;
  if (command == ":HELP") {
    SpeedButtonStartHelpClick();
  } else if (command == ":BACKUP") {
    const std::filesystem::path folder = folders_.work / "users";
    const bool written = BackupUnitRecords(records_.Record(), view.LabelLibName, folder);
    TellOnPromptLine(view, Texts().UnitRecordsOf + view.LabelLibName +
                               (written ? Texts().BackedUpTo : Texts().NotBackedUpTo) +
                               PathText(folder));
  } else if (command == ":RESTORE") {
    const std::filesystem::path folder = folders_.work / "users";
    const UnitRecordsRestore restore =
        RestoreUnitRecords(records_.Record(), view.LabelLibName, folder);
    if (!restore.missingFile.empty()) {
      host_.ShowMessageBox(Texts().RestoreMissingFile + PathText(restore.missingFile),
                           MessageButtons::Ok);
    } else {
      TellOnPromptLine(view, Texts().UnitRecordsOf + view.LabelLibName +
                                 (restore.restored ? Texts().RestoredFrom : Texts().NoBackupIn) +
                                 PathText(folder));
    }
  } else if (command == ":SHOWLIST") {
    // The list follows from the next pass start.
    pass_.ToggleList();
  } else if (command == ":PROGRESS") {
    host_.ShowProgressPage();
  } else if (command == ":RESIZE") {
    CycleWindowLayout();
  } else if (command == ":MODIFYHELP") {
    view.HelpEditable = true;
  } else if (command == ":SAVEUSER0") {
    // The document as plain indented XML, for reading, with the figures on show.
    if (document.Root()) {
      StoreSettings();
      const std::filesystem::path file = folders_.learner / "users" / "user0.txt";
      const bool written = WriteFileAtomically(file, document.Serialise(true));
      TellOnPromptLine(view, (written ? Texts().DocumentWrittenTo : Texts().DocumentNotWrittenTo) +
                                 PathText(file));
    }
  } else if (command == ":TYPING") {
    host_.ShowTypingWindow();
  } else if (command == ":SHOWVERSIONINFO") {
    view.MainWindowEnabled = false;
    host_.ShowAboutBox();
  } else if (command.starts_with(":C")) {
    clearInput = RunTestCountCommand(input);
  }
  if (clearInput) view.EditInput.clear();
}

bool Trainer::RunTestCountCommand(std::string_view inputText) {
  const std::size_t space = inputText.find(' ');
  if (space == std::string_view::npos) return true;
  const std::optional<std::int32_t> number =
      ParseInteger(TrimBlanks(inputText.substr(space + 1, 10)));
  if (!number) {
    host_.ShowMessageBox(Texts().TestCountFormat, MessageButtons::Ok);
    return true;
  }
  // -1 stands for the whole library.
  const std::int32_t count = *number == -1 ? pass_.Items().ItemCount() : *number;
  if (count < 20 || count > DrillPass::LongestPass) {
    if (count < 20) exam_.AskSize(count);
    // A notice, not the item's place: the item on show stays and waits for its answer, and
    // the learner corrects the number where it stands.
    host_.ShowMessageBox(count < 20 ? Texts().TestCountTooSmall : Texts().TestCountTooLarge,
                         MessageButtons::Ok);
    return false;
  }
  // From now on every unit without a stored test size takes this one.
  exam_.AskSize(count);
  pass_.SetTestSize(exam_.SizeFor(pass_.Items().ItemCount()));
  StartTest();
  return true;
}

}  // namespace zm::trainer
