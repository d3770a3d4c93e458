// progress_loop FOLDER [SAVES]: keeps answers in the progress store of FOLDER/users and saves
// them again and again through the store's own save, so that a test can kill it at any moment
// and look at what is left.
//
// Every save is one generation g: kAnswersPerSave answers of unit "g<g>". At its start the
// driver checks the store: every generation from 1 up is whole and none is missing, and the
// store was never set aside. It prints "ready G" with the last whole generation, then
// "saving g" as each save begins and g once it is saved; without SAVES it saves until it is
// killed. `progress_loop FOLDER check` prints G and ends. Exit status 3: a generation is
// partial or missing, or the store was set aside; 2: a save failed.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "progress/progress_store.h"

namespace {

constexpr std::int64_t kAnswersPerSave = 300;

// The last whole generation, or -1 when the store holds anything but whole generations 1..G.
std::int64_t WholeGenerations(zm::progress::Database& db) {
  zm::progress::Statement counts = db.Prepare(
      "SELECT CAST(substr(unit, 2) AS INTEGER) AS g, count(*) FROM answers GROUP BY g ORDER BY g");
  std::int64_t expected = 1;
  while (counts.Step()) {
    if (counts.Integer(0) != expected || counts.Integer(1) != kAnswersPerSave) return -1;
    ++expected;
  }
  return expected - 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zm::progress;
  if (argc < 2) {
    std::fputs("usage: progress_loop FOLDER [SAVES | check]\n", stderr);
    return 1;
  }
  const std::filesystem::path file =
      StorePathBeside(std::filesystem::path(argv[1]) / "users" / "user0.dat");
  const std::string mode = argc > 2 ? argv[2] : "";
  const long saves = mode.empty() || mode == "check" ? -1 : std::atol(mode.c_str());

  ProgressStore store;
  const std::string problem = store.Open(file);
  if (!problem.empty() || store.State() != StoreState::Open) {
    std::fprintf(stderr, "progress_loop: %s\n", problem.c_str());
    return 3;
  }
  std::int64_t generation = WholeGenerations(*store.Db());
  if (generation < 0) {
    std::fputs("progress_loop: a generation is partial or missing\n", stderr);
    return 3;
  }
  if (mode == "check") {
    std::printf("%lld\n", static_cast<long long>(generation));
    return 0;
  }
  std::printf("ready %lld\n", static_cast<long long>(generation));
  std::fflush(stdout);
  for (long done = 0; saves < 0 || done < saves; ++done) {
    ++generation;
    for (std::int64_t i = 0; i < kAnswersPerSave; ++i) {
      store.Record(Answer{"2024-05-01T10:00:00.000", "g" + std::to_string(generation),
                          "字" + std::to_string(i), "abcd", "abcd", true, false, 900 + i,
                          kSourceTraining});
    }
    std::printf("saving %lld\n", static_cast<long long>(generation));
    std::fflush(stdout);
    if (!store.Save()) return 2;
    std::printf("%lld\n", static_cast<long long>(generation));
    std::fflush(stdout);
  }
  return 0;
}
