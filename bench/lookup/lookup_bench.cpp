// Speed of one lookup in codepeek's core on the default data set of the program folder.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/code_table.h"
#include "common/cp936_text.h"
#include "common/decomp_table.h"
#include "common/scrambler.h"
#include "lookup/core/lookup_display.h"

namespace {

const std::filesystem::path kProgramDir = ZM_PROGRAM_DIR;

struct Dictionary {
  Dictionary() {
    zm::ScramblerState state;
    codesLoaded = codes.LoadCodeTable(state, kProgramDir);
    decompsLoaded = decomps.LoadDecompTable(state, kProgramDir);
  }
  zm::CodeTable codes;
  zm::DecompTable decomps;
  bool codesLoaded = false;
  bool decompsLoaded = false;
};

const Dictionary& LoadedDictionary() {
  static const Dictionary dictionary;
  return dictionary;
}

void LookUp(benchmark::State& state, const char* utf8Input) {
  const Dictionary& dictionary = LoadedDictionary();
  if (!dictionary.codesLoaded || !dictionary.decompsLoaded) {
    state.SkipWithError("the default data set is missing: build default_data first");
    return;
  }
  zm::LookupDisplay display(dictionary.codes, dictionary.decomps);
  const std::string input = zm::Utf8ToCp936(utf8Input);
  for (auto _ : state) {
    display.Lookup(input, false, false);
    benchmark::DoNotOptimize(display.codeBox().text.data());
  }
  state.counters["result_lines"] = static_cast<double>(display.resultList().size());
}

// 16 characters, the input box's maximum, in five words and with one that is not listed.
void BM_LookupDisplay_SixteenCharacters(benchmark::State& state) {
  LookUp(state, "郑码 学习 郑学人 输入法 汉字");
}
BENCHMARK(BM_LookupDisplay_SixteenCharacters);

// One character with its roots: the three-line view.
void BM_LookupDisplay_OneCharacter(benchmark::State& state) { LookUp(state, "郑"); }
BENCHMARK(BM_LookupDisplay_OneCharacter);

}  // namespace

BENCHMARK_MAIN();
