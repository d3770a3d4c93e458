#pragma once
// What codepeek shows for a typed or pasted input: for one character its code, roots and
// base-root codes; for anything else one result line ("text：code") per word, or per character
// of a word that is not listed. All text is code page 936 bytes.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/code_table.h"
#include "common/decomp_table.h"

namespace zm {

// The code box as the window draws it.
struct CodeBox {
  std::string text;          // lines separated by CR LF
  bool leftAligned = false;  // the single-character view is left-justified, everything else centred
};

class LookupDisplay {
 public:
  static constexpr int kNormalWidth = 225;
  static constexpr int kWideWidth = 260;
  static constexpr int kNormalBoxWidth = 196;
  static constexpr int kWideBoxWidth = 231;
  // Base-root codes longer than this need the wide view.
  static constexpr std::size_t kNormalBaseCodesBytes = 14;

  LookupDisplay(const CodeTable& codes, const DecompTable& decomps);

  // The code box before the first lookup: an empty line, then the program's title.
  static const std::string& InitialText();
  void ShowInitialText() { codeBox_ = {InitialText(), false}; }

  // Enter: the input without its surrounding blanks and line breaks. Nothing is looked up.
  static std::string_view TidyInput(std::string_view input);

  // Looks the whole input up (any key but Enter) and updates the code box, the result list and
  // the view width. `monitor`: clipboard monitor on, which turns off the single-character view
  // and appends a single result line to the box. `upperCase`: the box's letters in capitals.
  void Lookup(std::string_view input, bool monitor, bool upperCase);

  // A monitor tick empties the box before its lookup.
  void ClearCodeBox() { codeBox_.text.clear(); }

  const CodeBox& codeBox() const { return codeBox_; }
  // The result lines of the latest lookup, in order (none after the single-character view).
  std::span<const std::string> resultList() const { return {lines_.data(), lineCount_}; }
  bool wideView() const { return wide_; }
  int windowWidth() const { return wide_ ? kWideWidth : kNormalWidth; }
  int boxWidth() const { return wide_ ? kWideBoxWidth : kNormalBoxWidth; }

 private:
  void ShowSingleCharacter(std::string_view character, const DecompEntry& entry);
  void AddResultLine(std::string_view text, std::string_view code);
  void ShowResultList(bool monitor);

  const CodeTable& codes_;
  const DecompTable& decomps_;
  CodeBox codeBox_;
  // The result list; its strings are reused from lookup to lookup to spare allocations.
  std::vector<std::string> lines_;
  std::size_t lineCount_ = 0;
  bool wide_ = false;

  // The fixed texts, once in code page 936.
  std::string codeLabel_;
  std::string rootsLabel_;
  std::string baseCodesLabel_;
};

}  // namespace zm
