// Typing real text: the ideal of a 100,000-character text from the default data set, against
// the floor of reading the same text into characters (one table lookup per character); and the
// key path on a 5,000-character text (judging a key, the marks it changes and the hints from
// where the learner stands), against the floor of looking the code typed so far up.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "common/atomic_file.h"
#include "typing/core/candidate_table.h"
#include "typing/core/ideal.h"
#include "typing/core/practice_text.h"
#include "typing/core/text_decoding.h"
#include "typing/core/typing_run.h"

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

void BM_Ideal5000(benchmark::State& state) {
  const zm::typing::PracticeText t(Table(), RealText(5000));
  for (auto _ : state) {
    const zm::typing::Ideal ideal(Table(), t);
    benchmark::DoNotOptimize(ideal.TotalKeys());
  }
}
BENCHMARK(BM_Ideal5000)->Unit(benchmark::kMicrosecond);

// The keys of the ideal way through the text.
std::string IdealKeys(const zm::typing::PracticeText& text) {
  const zm::typing::Ideal ideal(Table(), text);
  std::string keys;
  for (std::size_t pos = 0; pos < text.Size();) {
    const zm::typing::IdealItem item = ideal.ItemAt(pos);
    keys += item.code;
    if (item.selection != 0) keys += item.selection;
    pos = item.end;
  }
  return keys;
}

void BM_KeyPath5000(benchmark::State& state) {
  const zm::typing::PracticeText text(Table(), RealText(5000));
  const std::string keys = IdealKeys(text);
  zm::typing::HintFading fading;
  auto run = std::make_unique<zm::typing::TypingRun>(Table(), text, "bench", fading);
  std::size_t next = 0;
  std::int64_t ms = 0;
  for (auto _ : state) {
    if (next == keys.size()) {
      state.PauseTiming();
      run = std::make_unique<zm::typing::TypingRun>(Table(), text, "bench", fading);
      next = 0;
      state.ResumeTiming();
    }
    const std::size_t before = run->Marks().Typed();
    run->Press(keys[next++], ms += 100);
    // What the window redraws: the marks from the caret before to the caret now, the hints.
    int marks = 0;
    for (std::size_t i = before; i <= run->Marks().Typed() && i < text.Size(); ++i) {
      marks += static_cast<int>(run->Marks().MarkAt(i));
    }
    benchmark::DoNotOptimize(marks);
    benchmark::DoNotOptimize(run->Hints(12, zm::typing::HintMode::Fading));
    benchmark::DoNotOptimize(run->Figures(ms));
  }
}
BENCHMARK(BM_KeyPath5000)->Unit(benchmark::kMicrosecond);

void BM_KeyPath_FloorCodeLookup(benchmark::State& state) {
  const zm::typing::PracticeText text(Table(), RealText(5000));
  const std::string keys = IdealKeys(text);
  std::string code;
  std::size_t next = 0;
  for (auto _ : state) {
    const char k = keys[next++ % keys.size()];
    if (k >= 'a' && k <= 'z' && code.size() < 4) {
      code += k;
    } else {
      code.clear();
    }
    benchmark::DoNotOptimize(Table().Candidates(code).size());
  }
}
BENCHMARK(BM_KeyPath_FloorCodeLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
