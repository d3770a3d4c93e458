// Speed of the trainer's core: the learner's document (load and save, each beside its floor,
// pugixml parsing the same file and pugixml writing the same tree through the same durable
// write, and beside xmllint parsing it), one judged key release, and the selection of a pass.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "bench/trainer/quiet_host.h"
#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "trainer/core/library_buttons.h"
#include "trainer/core/trainer.h"

extern char** environ;

namespace zm::trainer {
namespace {

using bench::QuietHost;
using bench::SteppingClock;

// A learner's document: all 34 units with 180 items each, and in each unit's record `tests`
// tests in the series entry and ten full reports. 30 tests a unit is a learner's first months,
// 3,000 (a hundred times the history) a learner's years.
constexpr int kNormalHistory = 30;
constexpr int kLongHistory = 100 * kNormalHistory;

std::string LearnerDocumentXml(int tests) {
  const std::string item =
      Utf8ToCp936("\" m=\"uggx\" s=\"字形记忆：左右结构\" a=\"联想记忆：郑重其事，码头\" t=\"");
  const std::string report = Utf8ToCp936(
      "　　学习单元：笔画            \t平均速度： 45字／分钟      \t测试时间：2024-05-01 10:00\r\n"
      "　　测试编号：12              \t最高速度： 60字／分钟      \t测试成绩： 40分\r\n"
      "　　测试数量：60              \t击键次数：457次　　　      \t评　　价：不错      \r\n"
      "　　测试用时：00:01:35        \t击键速度：7.6 键／秒");
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<User StatusName=\"Train\" Score=\"0\" "
      "Date=\"2024-05-01\" HotKey=\"120\" ShowSimilarRoot=\"0\" WindowsLayout=\"1\" "
      "AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"0\">\r\n<Libs>\r\n";
  int n = 0;
  for (const LibraryButton& unit : LibraryButtons()) {
    xml += "<Lib LibName=\"" + unit.caption + "\" LibNo=\"" + std::to_string(unit.tag) +
           "\" Used=\"1\">\r\n";
    for (int i = 0; i < 180; ++i, ++n) {
      char time[16];
      std::snprintf(time, sizeof time, "%x", 100 + (n * 7919) % 3000);
      xml += "<Item c=\"" + Utf8ToCp936("郑码") + item + time + "\" r=\"12\" w=\"3\"/>\r\n";
    }
    xml += "</Lib>\r\n";
  }
  xml += "</Libs>\r\n<Train LibName=\"" + LibraryButtons()[0].caption +
         "\" TotalTime=\"123456\" Grade=\"5\">\r\n";
  for (const LibraryButton& unit : LibraryButtons()) {
    xml += "<Lib LibName=\"" + unit.caption +
           "\" UnitTime=\"0\" RecordSpeed=\"60\" Score=\"0\" WrongCount=\"5\" RightCount=\"900\" "
           "TestCount=\"" +
           std::to_string(tests) +
           "\" "
           "LastSavePos=\"10\" RoundCount=\"9\" TailTrainMaxTimes=\"3\" TailTrainItemsCount=\"50\" "
           "TailTestItemsCount=\"150\">\r\n<Test No=\"0\">";
    for (int t = 0; t < tests; ++t) xml += " 045 030 076";
    xml += "</Test>\r\n";
    for (int slot = 1; slot <= 10; ++slot)
      xml += "<Test No=\"" + std::to_string(tests - 10 + slot) + "\">" + report + "</Test>\r\n";
    xml += "</Lib>\r\n";
  }
  return xml + "</Train>\r\n</User>\r\n";
}

// A program folder holding the document, scrambled, and its plain XML for the peers.
struct DocumentFolder {
  explicit DocumentFolder(int tests) {
    char name[] = "/tmp/zmbench.XXXXXX";
    folder = ::mkdtemp(name);
    std::filesystem::create_directories(folder / "users");
    plain = LearnerDocumentXml(tests);
    ScramblerState state;
    WriteScrambled(state, folder / "users" / "user0.dat", plain);
    WriteFileAtomically(folder / "plain.xml", plain);
  }
  ~DocumentFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
  std::string plain;
};

DocumentFolder& Documents(std::int64_t tests) {
  static DocumentFolder normal(kNormalHistory);
  static DocumentFolder longHistory(kLongHistory);
  return tests == kLongHistory ? longHistory : normal;
}

struct BenchTrainer {
  explicit BenchTrainer(const std::filesystem::path& folder)
      : trainer(
            std::make_unique<Trainer>(host, clock, random, FoldersBesideProgram(folder, folder))) {}
  QuietHost host;
  SteppingClock clock;
  SeededRandom random{42};
  std::unique_ptr<Trainer> trainer;
};

// Each measure of the document runs at both sizes, its floor beside it.
void DocumentSizes(benchmark::internal::Benchmark* b) {
  b->Arg(kNormalHistory)->Arg(kLongHistory)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_LoadUserDocument(benchmark::State& state) {
  DocumentFolder& documents = Documents(state.range(0));
  BenchTrainer bench(documents.folder);
  for (auto _ : state) benchmark::DoNotOptimize(bench.trainer->LoadUserDocument());
  state.counters["bytes"] = static_cast<double>(documents.plain.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * documents.plain.size()));
}
BENCHMARK(BM_LoadUserDocument)->Apply(DocumentSizes);

// The load's floor: pugixml reading and parsing the same XML from its file, with the
// trainer's parse options.
void BM_LoadFloorPugixmlParse(benchmark::State& state) {
  const std::filesystem::path file = Documents(state.range(0)).folder / "plain.xml";
  const unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_declaration;
  for (auto _ : state) {
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_file(file.c_str(), options, pugi::encoding_utf8));
  }
}
BENCHMARK(BM_LoadFloorPugixmlParse)->Apply(DocumentSizes);

void BM_SaveUserDocument(benchmark::State& state) {
  DocumentFolder& documents = Documents(state.range(0));
  BenchTrainer bench(documents.folder);
  bench.trainer->LoadUserDocument();
  bench.trainer->ApplySelectedLibrary();
  for (auto _ : state) {
    bench.trainer->CycleWindowLayout();  // a change for the save to write
    bench.trainer->StoreSettings();
    bench.trainer->SaveUserDocument();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * documents.plain.size()));
}
BENCHMARK(BM_SaveUserDocument)->Apply(DocumentSizes);

// The save's floor: pugixml serialising the same tree and the same durable write of its bytes
// (a temporary file, fsync, the rename and the folder's fsync).
void BM_SaveFloorPugixmlSerialiseAndFlush(benchmark::State& state) {
  DocumentFolder& documents = Documents(state.range(0));
  pugi::xml_document document;
  document.load_string(documents.plain.c_str(),
                       (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_declaration);
  const std::filesystem::path file = documents.folder / "floor.xml";
  struct AppendWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override {
      text.append(static_cast<const char*>(data), size);
    }
    std::string text;
  };
  for (auto _ : state) {
    AppendWriter writer;
    document.save(writer, "\t", pugi::format_raw | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    if (!WriteFileAtomically(file, writer.text)) state.SkipWithError("the file cannot be written");
  }
}
BENCHMARK(BM_SaveFloorPugixmlSerialiseAndFlush)->Apply(DocumentSizes);

// The peer: libxml2's parser on the same plain XML, as its command-line tool runs it.
void BM_XmllintNoout(benchmark::State& state) {
  const std::string file = (Documents(state.range(0)).folder / "plain.xml").string();
  char* argv[] = {const_cast<char*>("xmllint"), const_cast<char*>("--noout"),
                  const_cast<char*>(file.c_str()), nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xmllint", nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("xmllint cannot be started");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("xmllint did not parse the document");
      return;
    }
  }
}
BENCHMARK(BM_XmllintNoout)->Apply(DocumentSizes);

// A root unit whose every item has the code "a", in a pass that never ends.
std::string DrillDocumentXml(int items, std::int32_t passLength) {
  std::string xml =
      "<User StatusName=\"Train\" Score=\"0\" Date=\"2024-05-01\" HotKey=\"120\" "
      "ShowSimilarRoot=\"0\" "
      "WindowsLayout=\"1\" AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"0\"><Libs>"
      "<Lib LibName=\"u\" LibNo=\"0\" Used=\"1\">";
  for (int i = 0; i < items; ++i) {
    char time[16];
    std::snprintf(time, sizeof time, "%x", (i * 7919) % 5000);
    xml += std::string("<I c=\"x\" m=\"a\" t=\"") + time + "\"/>";
  }
  return xml +
         "</Lib></Libs><Train LibName=\"u\" TotalTime=\"0\" Grade=\"0\"><Lib LibName=\"u\" "
         "UnitTime=\"0\" RecordSpeed=\"0\" Score=\"0\" WrongCount=\"0\" RightCount=\"0\" "
         "TestCount=\"0\" LastSavePos=\"0\" RoundCount=\"1\" TailTrainMaxTimes=\"3\" "
         "TailTrainItemsCount=\"" +
         std::to_string(passLength) + "\"/></Train></User>";
}

struct DrillFolder {
  DrillFolder(int items, std::int32_t passLength) {
    char name[] = "/tmp/zmbench.XXXXXX";
    folder = ::mkdtemp(name);
    std::filesystem::create_directories(folder / "users");
    ScramblerState state;
    WriteScrambled(state, folder / "users" / "user0.dat", DrillDocumentXml(items, passLength));
  }
  ~DrillFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
};

// A trainer drilling a library of `items` items in passes of `passLength` presentations.
struct OpenDrill {
  OpenDrill(int items, std::int32_t passLength)
      : folder(items, passLength), bench(folder.folder), trainer(*bench.trainer) {
    trainer.FormCreate();
    trainer.ApplySelectedLibrary();
  }
  DrillFolder folder;
  BenchTrainer bench;
  Trainer& trainer;
};

void BM_CheckAnswer(benchmark::State& state) {
  OpenDrill drill(1000, 1 << 30);
  Trainer& t = drill.trainer;
  for (auto _ : state) {
    t.SetInputText("a");
    t.FormKeyUp('A');
    // After its rounds of retraining the drill sets the learner a test; the answers measured
    // here are the drill's, so training starts again, off the clock.
    if (t.Pass().Testing()) {
      state.PauseTiming();
      t.StartTraining();
      state.ResumeTiming();
    }
  }
  if (t.Figures().RightCount() < state.iterations())
    state.SkipWithError("the answers were not judged right");
}
BENCHMARK(BM_CheckAnswer)->Unit(benchmark::kMicrosecond);

void BM_PreparePass(benchmark::State& state) {
  OpenDrill drill(50000, 200);
  Trainer& t = drill.trainer;
  for (auto _ : state) t.PreparePass();
  if (t.Pass().Items().ItemCount() != 50000) state.SkipWithError("the library did not open whole");
}
BENCHMARK(BM_PreparePass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zm::trainer

BENCHMARK_MAIN();
