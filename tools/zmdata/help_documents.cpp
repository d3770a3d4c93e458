/*
 * Parses marked sections out of UTF-8 help sources and builds help texts in code page 936.
 * Sections keep their source order, which the XML output follows. Both XML builders start from a
 * fresh declared document, fill it through the same item writer and convert it at the end. The
 * plain-text builder uses no sections and changes just line breaks and encoding.
 */
#include "tools/zmdata/help_documents.h"

#include <pugixml.hpp>
#include <sstream>

#include "common/cp936_text.h"
#include "common/text_lines.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/source_file.h"

namespace zm::data {
namespace {

// Empty lines inside the text stay: "\n\na\n\nb\n" becomes "a\n\nb". A text of nothing but line
// breaks becomes empty.
std::string TrimEmptyLines(const std::string& text) {
  const std::size_t first = text.find_first_not_of('\n');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of('\n');
  return text.substr(first, last - first + 1);
}

pugi::xml_document NewGb2312Document() {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  // The declaration names the encoding of the final bytes, not the UTF-8 that pugixml writes on
  // the way there.
  declaration.append_attribute("encoding") = "gb2312";
  return doc;
}

// pugixml has no output encoding for code page 936, so the document is written as UTF-8 in memory
// and the whole text is converted afterwards.
std::string SaveAsCp936(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, " ", pugi::format_indent, pugi::encoding_utf8);
  return Utf8ToCp936(out.str());
}

void AppendTexts(pugi::xml_node parent, const std::vector<HelpSection>& sections) {
  for (const HelpSection& s : sections) {
    // A separator has no text of its own, so it gets no item here, though BuildHelpDocumentText
    // still lists it among the topics.
    if (s.name == kHelpSeparator) continue;
    pugi::xml_node item = parent.append_child("Item");
    item.append_attribute("Name") = s.name.c_str();
    item.text() = s.text.c_str();
  }
}

}  // namespace

std::vector<HelpSection> ReadHelpSections(const std::filesystem::path& file,
                                          const std::string& marker) {
  return ParseHelpSections(ReadSourceText(file), file, marker);
}

std::vector<HelpSection> ParseHelpSections(const std::string& utf8,
                                           const std::filesystem::path& file,
                                           const std::string& marker) {
  std::vector<HelpSection> sections;
  std::size_t number = 0;
  ForEachLine(utf8, [&](std::string_view line) {
    ++number;
    const SourceLine where{file, number, {}};
    // This holds inside a section too, so a help text cannot contain a line that starts with "#".
    if (!line.empty() && line.front() == '#') return;
    if (!line.empty() && line.front() == '@') {
      // The space belongs to the marker. For "topic", the lines "@topics x" and "@entry x" are
      // refused, and so is "@topic " with no name after it.
      const std::string expected = "@" + marker + " ";
      if (line.substr(0, expected.size()) != expected || line.size() == expected.size()) {
        throw DataError(where.Where("expected \"" + expected + "NAME\": " + std::string(line)));
      }
      sections.push_back({std::string(line.substr(expected.size())), {}});
      return;
    }
    // Empty lines before the first section are let through; other text there has no section to go
    // to.
    if (sections.empty()) {
      if (line.empty()) return;
      throw DataError(where.Where("text before the first @" + marker));
    }
    sections.back().text += std::string(line) + "\n";
  });
  // Trimming waits until all lines are read, because an empty line turns out to be trailing only
  // when no more text follows it in its section.
  for (HelpSection& s : sections) s.text = TrimEmptyLines(s.text);
  return sections;
}

std::string BuildHelpDocumentText(const std::vector<HelpSection>& topics) {
  pugi::xml_document doc = NewGb2312Document();
  pugi::xml_node root = doc.append_child("Help");
  // Without topics the name is left empty, since front() must not be called on an empty vector.
  root.append_attribute("Name") = topics.empty() ? "" : topics.front().name.c_str();
  pugi::xml_node list = root.append_child("Topics");
  for (const HelpSection& s : topics)
    list.append_child("Topic").append_attribute("Name") = s.name.c_str();
  AppendTexts(root.append_child("Texts"), topics);
  return SaveAsCp936(doc);
}

std::string BuildUnitHelpDocumentText(const std::vector<HelpSection>& entries) {
  pugi::xml_document doc = NewGb2312Document();
  AppendTexts(doc.append_child("UnitHelp").append_child("Entries"), entries);
  return SaveAsCp936(doc);
}

std::string BuildPlainHelpText(const std::string& utf8) {
  std::string text;
  ForEachLine(utf8, [&](std::string_view line) {
    // The last line gets a CR LF as well, whether or not the source ended with a line break.
    text += line;
    text += "\r\n";
  });
  return Utf8ToCp936(text);
}

}  // namespace zm::data
