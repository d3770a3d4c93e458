#pragma once
// What Unicode's Unihan database (Debian package unicode-data) says about how a character is
// built: its radical and residual strokes (kRSUnicode), its stroke count (kTotalStrokes), its
// Mandarin readings (kMandarin), its Cangjie code (kCangjie) and its phonetic classes
// (kPhonetic), its simplified forms (kSimplifiedVariant); and, from CJKRadicals.txt, the
// character each radical number stands for.
// The search for decompositions takes candidates from these; Debian's Zhengma table decides.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zm::data {

struct RadicalStrokes {
  std::string radical;  // the radical's number as Unihan writes it: "85", "120'" (simplified form)
  int residual = 0;     // strokes outside the radical
};

struct CharStructure {
  std::vector<RadicalStrokes> radicals;
  int totalStrokes = 0;               // 0 where Unihan gives none
  std::vector<std::string> readings;  // Mandarin syllables without tones: "ma", "lv"
  std::string cangjie;                // upper-case letters, may be empty
  std::vector<std::string> phoneticClasses;
  // Where the character is a traditional form: its simplified forms in Unihan's order; the
  // character itself is among them where it is also a simplified character (乾: 乾 干).
  std::vector<std::string> simplified;
};

class UnihanStructure {
 public:
  // unihanLines: Unihan's own "U+7801<TAB>kRSUnicode<TAB>112.3" lines (other fields are
  // skipped); radicalLines: CJKRadicals.txt ("112; 2F6F; 77F3"). Throws DataError naming the
  // package unicode-data when a file cannot be read.
  static UnihanStructure Read(const std::filesystem::path& unihanFile,
                              const std::filesystem::path& radicalsFile);
  static UnihanStructure FromText(std::string_view unihanLines, std::string_view radicalLines);

  // The character's structure (UTF-8 key), or nullptr where Unihan knows nothing of it.
  const CharStructure* Find(const std::string& utf8Char) const;
  // How simplified Chinese may write the character, the likeliest first: its simplified forms
  // other than itself, then itself where it is one of them too (乾: 干 乾; 後: 后); the
  // character alone where Unihan lists no simplified form.
  std::vector<std::string> SimplifiedFormsOf(const std::string& utf8Char) const;
  // The character standing for a radical number ("85" → 水, "120'" → 纟), or "" if unknown.
  const std::string& RadicalCharacter(const std::string& radical) const;
  // Every character with a structure, in no particular order.
  std::vector<std::string> Characters() const;

 private:
  std::unordered_map<std::string, CharStructure> chars_;
  std::map<std::string, std::string> radicalChars_;
};

// "mǎ" → "ma", "lǜ" → "lv": a Mandarin reading without its tone.
std::string Toneless(std::string_view pinyin);

// Whether two lists of readings or phonetic classes have an entry in common.
bool ShareAny(const std::vector<std::string>& a, const std::vector<std::string>& b);

// Cangjie writes a part by its first and last letters where it leads a character, and by its
// first two and last where it ends one: whether the character's code `whole` begins, or ends,
// with the part's code `part` so shortened.
bool CangjieLeadsWith(const std::string& whole, const std::string& part);
bool CangjieEndsWith(const std::string& whole, const std::string& part);

}  // namespace zm::data
