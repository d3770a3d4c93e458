// Typing real text: the ideal of a 100,000-character text from the default data set, against
// the floor of reading the same text into characters (one table lookup per character).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "common/atomic_file.h"
#include "typing/core/candidate_table.h"
#include "typing/core/ideal.h"
#include "typing/core/practice_text.h"
#include "typing/core/text_decoding.h"

namespace {

const zm::typing::CandidateTable& Table() {
  static const zm::typing::CandidateTable table = [] {
    zm::ScramblerState state;
    zm::typing::CandidateTable t;
    if (!t.Load(state, ZM_PROGRAM_DIR)) std::fprintf(stderr, "no data/zmcand.en\n");
    return t;
  }();
  return table;
}

// Real prose and poems, repeated until the text to type holds `chars` characters.
std::string RealText(std::size_t chars) {
  std::string poems;
  for (const char* f : {"/usr/share/games/fortunes/tang300", "/usr/share/games/fortunes/song100"}) {
    poems += zm::ReadWholeFile(f).value_or("");
  }
  const std::string bytes = zm::typing::TypingBytesFromUtf8(poems);
  const zm::typing::PracticeText once(Table(), bytes);
  std::string text;
  for (std::size_t n = 0; n < chars && !once.Empty(); n += once.Size()) text += once.Bytes();
  const zm::typing::PracticeText all(Table(), text);
  return std::string(all.Span(0, std::min(chars, all.Size())));
}

void BM_LoadCandidateTable(benchmark::State& state) {
  for (auto _ : state) {
    zm::ScramblerState s;
    zm::typing::CandidateTable t;
    benchmark::DoNotOptimize(t.Load(s, ZM_PROGRAM_DIR));
  }
}
BENCHMARK(BM_LoadCandidateTable)->Unit(benchmark::kMillisecond);

void BM_ReadText100k_Floor(benchmark::State& state) {
  const std::string text = RealText(100000);
  for (auto _ : state) {
    const zm::typing::PracticeText t(Table(), text);
    benchmark::DoNotOptimize(t.Size());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ReadText100k_Floor)->Unit(benchmark::kMillisecond);

void BM_Ideal100k(benchmark::State& state) {
  const std::string text = RealText(100000);
  const zm::typing::PracticeText t(Table(), text);
  for (auto _ : state) {
    const zm::typing::Ideal ideal(Table(), t);
    benchmark::DoNotOptimize(ideal.TotalKeys());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(t.Size()));
}
BENCHMARK(BM_Ideal100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
