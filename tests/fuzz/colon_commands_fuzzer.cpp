// The colon commands: the input is what the learner types into the answer box, one command a
// line, each run by Enter as the key handler runs it, over a small document with a unit that
// has test records to back up and restore. After each command the drill goes on for a few
// answers; at the end the trainer quits and its saved document must load whole again.

#include <string>
#include <string_view>

#include "common/cp936_text.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/trainer_session.h"

namespace {

using zm::trainer::Trainer;

constexpr std::size_t kMaxCommands = 16;
constexpr std::int32_t kAnswersAfterCommand = 3;

const std::string& Document() {
  static const std::string text = [] {
    const char* const roots[][2] = {
        {"土（士）", "b"}, {"王", "c"}, {"扌", "d"}, {"艹（廾）", "e"}, {"木", "f"}, {"石", "g"},
        {"匚", "h"},       {"虫", "i"}, {"口", "j"}, {"日", "k"},       {"目", "l"}, {"亻", "n"},
        {"八", "o"},       {"钅", "p"}, {"月", "q"}, {"鱼", "r"},       {"讠", "s"}, {"疒", "t"},
        {"忄", "u"},       {"氵", "v"}, {"辶", "w"}, {"马", "x"},       {"阝", "y"}, {"纟", "z"},
    };
    std::string items;
    for (const auto& [c, m] : roots) {
      items += std::string("<Item c=\"") + c + "\" m=\"" + m + "\" a=\"例字\" t=\"BB8\"/>";
    }
    std::string slots;
    for (int n = 2; n <= 10; ++n) slots += "<Test No=\"-" + std::to_string(n) + "\"/>";
    return zm::Utf8ToCp936(
        "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n"
        "<User StatusName=\"Train\" Score=\"100\" Date=\"2024-05-01\" HotKey=\"120\" "
        "ShowSimilarRoot=\"0\" "
        "WindowsLayout=\"1\" AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"1\" "
        "LibNo=\"2\">"
        "<Libs><Lib LibName=\"第一主根\" LibNo=\"2\" Used=\"1\">" +
        items +
        "</Lib></Libs>"
        "<Train LibName=\"第一主根\" TotalTime=\"0\" Grade=\"0\">"
        "<Lib LibName=\"第一主根\" UnitTime=\"0\" RecordSpeed=\"0\" Score=\"0\" WrongCount=\"0\" "
        "RightCount=\"0\" "
        "TestCount=\"1\" LastSavePos=\"1\" RoundCount=\"1\" TailTrainMaxTimes=\"3\">"
        "<Test No=\"0\"> 020 030 015</Test><Test No=\"1\">第一次测试</Test>" +
        slots +
        "</Lib></Train>"
        "</User>");
  }();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& folder = zm::fuzz::EmptyWorkFolder();
  zm::fuzz::PutScrambledFile(folder / "users" / "user0.dat", Document());

  zm::fuzz::TrainerSession session(folder);
  ZM_FUZZ_EXPECT(session.trainer().DocumentUsable());
  session.Handle([](Trainer& t) { t.ApplySelectedLibrary(); });

  std::string_view typed = zm::fuzz::InputText(data, size);
  for (std::size_t commands = 0; !typed.empty() && commands < kMaxCommands; ++commands) {
    const std::size_t end = typed.find('\n');
    const std::string_view line = typed.substr(0, end);
    typed = end == std::string_view::npos ? std::string_view() : typed.substr(end + 1);
    session.Handle([&](Trainer& t) {
      t.SetInputText(line);
      t.RunCommand(t.View().EditInput);
    });
    session.AnswerWhilePassRuns(kAnswersAfterCommand);
  }
  session.QuitAndCheckReload();
  return 0;
}
