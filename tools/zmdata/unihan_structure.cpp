#include "tools/zmdata/unihan_structure.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "common/text_lines.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/source_file.h"

namespace zm::data {
namespace {

// "7801" or "U+7801" → the character in UTF-8; "" when it is no code point.
std::string CharFromHex(std::string_view hex) {
  if (hex.substr(0, 2) == "U+") hex.remove_prefix(2);
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (ec != std::errc() || end != hex.data() + hex.size() || hex.empty() || value > 0x10FFFF)
    return {};
  return Utf8FromCodePoint(value);
}

std::vector<std::string> SpaceSeparated(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

int LeadingNumber(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void AddField(CharStructure& c, std::string_view field, std::string_view value) {
  if (field == "kRSUnicode") {
    for (const std::string& rs : SpaceSeparated(value)) {
      const std::size_t dot = rs.find('.');
      if (dot == std::string::npos) continue;
      const std::string_view residual = std::string_view(rs).substr(dot + 1);
      int strokes = 0;
      const auto [end, ec] =
          std::from_chars(residual.data(), residual.data() + residual.size(), strokes);
      if (ec == std::errc()) c.radicals.push_back({rs.substr(0, dot), strokes});
    }
  } else if (field == "kTotalStrokes") {
    c.totalStrokes = LeadingNumber(value);
  } else if (field == "kMandarin") {
    for (const std::string& reading : SpaceSeparated(value))
      c.readings.push_back(Toneless(reading));
  } else if (field == "kCangjie") {
    c.cangjie = std::string(value);
  } else if (field == "kPhonetic") {
    for (const std::string& cls : SpaceSeparated(value)) {
      const std::size_t digits = cls.find_first_not_of("0123456789");
      if (digits != 0) c.phoneticClasses.push_back(cls.substr(0, digits));
    }
  } else if (field == "kSimplifiedVariant") {
    for (const std::string& hex : SpaceSeparated(value)) {
      if (std::string form = CharFromHex(hex); !form.empty())
        c.simplified.push_back(std::move(form));
    }
  }
}

std::string ReadUnicodeFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    throw DataError("cannot read " + file.string() +
                    " (Unicode's character data comes from Debian's package unicode-data; "
                    "./run.sh installs it)");
  }
  return *text;
}

}  // namespace

std::string Toneless(std::string_view pinyin) {
  static const std::pair<std::string_view, char> kMarked[] = {
      {"ā", 'a'}, {"á", 'a'}, {"ǎ", 'a'}, {"à", 'a'}, {"ē", 'e'}, {"é", 'e'},
      {"ě", 'e'}, {"è", 'e'}, {"ī", 'i'}, {"í", 'i'}, {"ǐ", 'i'}, {"ì", 'i'},
      {"ō", 'o'}, {"ó", 'o'}, {"ǒ", 'o'}, {"ò", 'o'}, {"ū", 'u'}, {"ú", 'u'},
      {"ǔ", 'u'}, {"ù", 'u'}, {"ü", 'v'}, {"ǖ", 'v'}, {"ǘ", 'v'}, {"ǚ", 'v'},
      {"ǜ", 'v'}, {"ń", 'n'}, {"ň", 'n'}, {"ǹ", 'n'}, {"ḿ", 'm'},
  };
  std::string plain;
  for (std::size_t i = 0; i < pinyin.size();) {
    bool replaced = false;
    for (const auto& [marked, letter] : kMarked) {
      if (pinyin.substr(i, marked.size()) == marked) {
        plain += letter;
        i += marked.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) plain += pinyin[i++];
  }
  return plain;
}

UnihanStructure UnihanStructure::Read(const std::filesystem::path& unihanFile,
                                      const std::filesystem::path& radicalsFile) {
  return FromText(ReadUnicodeFile(unihanFile), ReadUnicodeFile(radicalsFile));
}

UnihanStructure UnihanStructure::FromText(std::string_view unihanLines,
                                          std::string_view radicalLines) {
  UnihanStructure u;
  ForEachLine(unihanLines, [&](std::string_view line) {
    if (line.substr(0, 2) != "U+") return;
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = line.find('\t', tab1 + 1);
    if (tab1 == std::string_view::npos || tab2 == std::string_view::npos) return;
    const std::string ch = CharFromHex(line.substr(0, tab1));
    if (ch.empty()) return;
    AddField(u.chars_[ch], line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1));
  });
  ForEachLine(radicalLines, [&](std::string_view line) {
    if (line.empty() || line.front() == '#') return;
    std::vector<std::string_view> fields;
    for (std::size_t start = 0; start <= line.size();) {
      const std::size_t semicolon = std::min(line.find(';', start), line.size());
      fields.push_back(TrimBlanks(line.substr(start, semicolon - start)));
      start = semicolon + 1;
    }
    if (fields.size() < 3) return;
    if (std::string ch = CharFromHex(fields[2]); !ch.empty())
      u.radicalChars_[std::string(fields[0])] = std::move(ch);
  });
  return u;
}

const CharStructure* UnihanStructure::Find(const std::string& utf8Char) const {
  const auto it = chars_.find(utf8Char);
  return it == chars_.end() ? nullptr : &it->second;
}

std::vector<std::string> UnihanStructure::SimplifiedFormsOf(const std::string& utf8Char) const {
  const CharStructure* s = Find(utf8Char);
  if (!s || s->simplified.empty()) return {utf8Char};
  std::vector<std::string> forms;
  for (const std::string& f : s->simplified) {
    if (f != utf8Char) forms.push_back(f);
  }
  if (forms.size() < s->simplified.size()) forms.push_back(utf8Char);
  return forms;
}

const std::string& UnihanStructure::RadicalCharacter(const std::string& radical) const {
  static const std::string none;
  const auto it = radicalChars_.find(radical);
  return it == radicalChars_.end() ? none : it->second;
}

std::vector<std::string> UnihanStructure::Characters() const {
  std::vector<std::string> chars;
  chars.reserve(chars_.size());
  for (const auto& entry : chars_) chars.push_back(entry.first);
  return chars;
}

bool ShareAny(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return std::any_of(a.begin(), a.end(), [&](const std::string& v) {
    return std::find(b.begin(), b.end(), v) != b.end();
  });
}

bool CangjieLeadsWith(const std::string& whole, const std::string& part) {
  if (whole.empty() || part.empty()) return false;
  const std::string head = part.size() <= 2 ? part : part.substr(0, 1) + part.back();
  return whole.rfind(head, 0) == 0;
}

bool CangjieEndsWith(const std::string& whole, const std::string& part) {
  if (whole.empty() || part.empty()) return false;
  const std::string tail = part.size() <= 3 ? part : part.substr(0, 2) + part.back();
  return whole.size() >= tail.size() &&
         whole.compare(whole.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace zm::data
