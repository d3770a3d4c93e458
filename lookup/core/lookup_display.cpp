#include "lookup/core/lookup_display.h"

#include "common/cp936_text.h"
#include "common/word_lookup.h"

namespace zm {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

LookupDisplay::LookupDisplay(const CodeTable& codes, const DecompTable& decomps)
    : codes_(codes),
      decomps_(decomps),
      codeLabel_(Utf8ToCp936("郑码编码：")),
      rootsLabel_(Utf8ToCp936("\r\n字根拆分：")),
      baseCodesLabel_(Utf8ToCp936("\r\n基根代码：")) {}

const std::string& LookupDisplay::InitialText() {
  static const std::string text = Utf8ToCp936("\r\n青禾学苑 编码查询1.1");
  return text;
}

std::string_view LookupDisplay::TidyInput(std::string_view input) { return TrimBlanks(input); }

void LookupDisplay::Lookup(std::string_view input, bool monitor, bool upperCase) {
  lineCount_ = 0;
  codeBox_.leftAligned = false;
  wide_ = false;
  if (input.empty()) {
    codeBox_.text.clear();
  } else if (const DecompEntry* entry =
                 (!monitor && input.size() == 2) ? decomps_.DecompOf(input) : nullptr) {
    ShowSingleCharacter(input, *entry);
  } else {
    LookUpWords(codes_, input, [this](std::string_view text, std::string_view code) {
      AddResultLine(text, code);
    });
    ShowResultList(monitor);
  }
  SetAsciiCase(codeBox_.text, upperCase);
}

void LookupDisplay::ShowSingleCharacter(std::string_view character, const DecompEntry& entry) {
  codeBox_.leftAligned = true;
  wide_ = entry.baseCodes.size() > kNormalBaseCodesBytes;
  std::string& text = codeBox_.text;
  text.assign(codeLabel_);
  text.append(codes_.CodeOf(character).value_or(std::string_view()));
  text.append(rootsLabel_).append(entry.roots);
  text.append(baseCodesLabel_).append(entry.baseCodes);
}

void LookupDisplay::AddResultLine(std::string_view text, std::string_view code) {
  if (lineCount_ == lines_.size()) lines_.emplace_back();
  AssignResultLine(lines_[lineCount_++], text, code);
}

void LookupDisplay::ShowResultList(bool monitor) {
  const std::span<const std::string> lines = resultList();
  std::string& text = codeBox_.text;
  if (lines.empty()) return;  // the box keeps its previous answer
  if (lines.size() == 1) {
    // Typed input leaves the first line empty; the monitor's one-line strip shows the first line.
    if (!monitor) text.assign(kLineBreak);
    text.append(lines.front()).append(kLineBreak);
  } else if (lines.size() <= 3) {
    text.clear();
    for (const std::string& line : lines) text.append(line).append(kLineBreak);
  } else {
    text.clear();
    for (const std::string& line : lines) {
      if (!text.empty()) text.push_back('|');
      text.append(line);
    }
  }
}

}  // namespace zm
