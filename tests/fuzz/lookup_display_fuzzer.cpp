// codepeek's lookup display on arbitrary typed or pasted bytes: every lookup mode (typed or
// clipboard monitor, small or capital letters) over a small dictionary that has characters,
// words, decompositions with short and long base-root codes, and characters that hold the
// ideographic space's bytes across their boundary. Each result line stands for at least one
// byte of the input, so a lookup never answers more lines than the input has bytes; the
// single-character view lists no lines and is never the monitor's.

#include <string>
#include <string_view>

#include "common/code_table.h"
#include "common/cp936_text.h"
#include "common/decomp_table.h"
#include "lookup/core/lookup_display.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct SmallDictionary {
  SmallDictionary() {
    codes.LoadFromText(
        zm::Utf8ToCp936("郑\tugy uagy\n码\tgxv gxvv\n郑码\tuggx\n学\tvw "
                        "vdwy\n习\tyt\n学习\tvwyt\n中\tj jivv\n国\tjc jdcs\n"
                        "中国\tjj jvjc\n人\tod\n啊\tjyaj\n一\ta\n林\tffv ffvv\nab\tab\n"));
    decomps.LoadFromText(zm::Utf8ToCp936(
        "郑\t丷一大阝\tud a gd y\n码\t石马\tg x\n学\t⺍冖子\tvd ww ya\n林\t木木\tf f\n"
        "中\t口丨\tj i\n国\t囗王丶\tj c s s s s s s s\n"));
  }
  zm::CodeTable codes;
  zm::DecompTable decomps;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const SmallDictionary dictionary;
  static zm::LookupDisplay display(dictionary.codes, dictionary.decomps);
  const std::string_view input = zm::fuzz::InputText(data, size);

  const std::string_view tidy = zm::LookupDisplay::TidyInput(input);
  ZM_FUZZ_EXPECT(tidy.size() <= input.size());
  ZM_FUZZ_EXPECT(tidy.empty() || (static_cast<unsigned char>(tidy.front()) > 0x20 &&
                                  static_cast<unsigned char>(tidy.back()) > 0x20));

  for (const bool monitor : {false, true}) {
    for (const bool upperCase : {false, true}) {
      if (monitor) display.ClearCodeBox();
      display.Lookup(input, monitor, upperCase);
      ZM_FUZZ_EXPECT(display.resultList().size() <= input.size());
      // The single-character view lists no result lines, and the monitor never shows it.
      const bool singleCharacterView = display.codeBox().leftAligned;
      ZM_FUZZ_EXPECT(!singleCharacterView || (display.resultList().empty() && !monitor));
    }
  }
  display.Lookup(tidy, false, true);
  display.ShowInitialText();
  return 0;
}
