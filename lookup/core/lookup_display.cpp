#include "lookup/core/lookup_display.h"

#include "common/cp936_text.h"

namespace zm {
namespace {

constexpr std::string_view kColon = "\xA3\xBA";           // ：
constexpr std::string_view kIdeographicSpace = "\xA1\xA1";  // 　
constexpr std::string_view kLineBreak = "\r\n";

struct Word {
  std::string_view word;
  std::string_view rest;
};

// Splits off the text up to the first ASCII or ideographic space. The ideographic space is
// matched only where a character starts: its bytes A1 A1 also occur as the tail of one
// character followed by the head of the next (啊、 is B0 A1 A1 A2), and splitting there would
// cut both characters in half.
Word SplitWord(std::string_view pending) {
  for (std::size_t pos = 0; pos < pending.size();) {
    std::size_t separator = 0;
    if (pending[pos] == ' ') {
      separator = 1;
    } else if (pending.substr(pos, kIdeographicSpace.size()) == kIdeographicSpace) {
      separator = kIdeographicSpace.size();
    }
    if (separator != 0) {
      return {pending.substr(0, pos), pending.substr(pos + separator, LookupDisplay::kMaxPendingBytes)};
    }
    pos += Cp936CharLength(pending, pos);
  }
  return {pending, {}};
}

}  // namespace

void SetAsciiCase(std::string& text, bool upper) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = Cp936CharLength(text, pos);
    if (length == 1) {
      char& c = text[pos];
      if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    pos += length;
  }
}

LookupDisplay::LookupDisplay(const CodeTable& codes, const DecompTable& decomps)
    : codes_(codes),
      decomps_(decomps),
      initialText_(Utf8ToCp936("\r\n青禾学苑 编码查询1.1")),
      codeLabel_(Utf8ToCp936("郑码编码：")),
      rootsLabel_(Utf8ToCp936("\r\n字根拆分：")),
      baseCodesLabel_(Utf8ToCp936("\r\n基根代码：")) {}

void LookupDisplay::ShowInitialText() { codeBox_ = {initialText_, false}; }

std::string_view LookupDisplay::TidyInput(std::string_view input) { return TrimBlanks(input); }

void LookupDisplay::Lookup(std::string_view input, bool monitor, bool upperCase) {
  lineCount_ = 0;
  codeBox_.leftAligned = false;
  wide_ = false;
  if (input.empty()) {
    codeBox_.text.clear();
  } else if (const DecompEntry* entry = (!monitor && input.size() == 2) ? decomps_.DecompOf(input) : nullptr) {
    ShowSingleCharacter(input, *entry);
  } else {
    LookUpWords(input);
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

void LookupDisplay::LookUpWords(std::string_view input) {
  // A word that is not listed is taken apart into its characters, unless the whole input is
  // at most two bytes long (one character, or two letters).
  const bool perCharacter = input.size() > 2;
  std::string_view pending = input;
  while (!pending.empty()) {
    const auto [word, rest] = SplitWord(pending);
    pending = rest;
    if (const auto code = codes_.CodeOf(word)) {
      AddResultLine(word, *code);
    } else if (perCharacter) {
      ForEachCp936Char(word, [&](std::string_view character) {
        if (const auto c = codes_.CodeOf(character)) AddResultLine(character, *c);
      });
    }
  }
}

void LookupDisplay::AddResultLine(std::string_view text, std::string_view code) {
  if (lineCount_ == lines_.size()) lines_.emplace_back();
  std::string& line = lines_[lineCount_++];
  line.assign(text).append(kColon).append(code);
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
