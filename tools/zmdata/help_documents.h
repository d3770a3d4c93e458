#pragma once
// The help texts of both programs, written in data-src/help/ as UTF-8 text with sections:
//   @topic NAME   (help.txt: a topic of the help window; "---------" is a separator line)
//   @entry KEY    (unithelp.txt: the text of a library-panel help key)
// Each section's text runs to the next section; lines starting with "#" are notes.

#include <filesystem>
#include <string>
#include <vector>

namespace zm::data {

struct HelpSection {
  std::string name;
  std::string text;  // UTF-8, LF line breaks, no leading or trailing empty lines
};

// Throws DataError naming the file and line of text outside a section or of an unknown marker.
std::vector<HelpSection> ReadHelpSections(const std::filesystem::path& file,
                                          const std::string& marker);
std::vector<HelpSection> ParseHelpSections(const std::string& utf8,
                                           const std::filesystem::path& file,
                                           const std::string& marker);

// help/help.txt (code page 936, declared gb2312): the topic list and the topic texts; the
// first topic is the one shown first.
std::string BuildHelpDocumentText(const std::vector<HelpSection>& topics);
// help/unithelp.txt: one entry per help key.
std::string BuildUnitHelpDocumentText(const std::vector<HelpSection>& entries);
// help/help_codepeek.txt: plain text with CR LF line breaks.
std::string BuildPlainHelpText(const std::string& utf8);

inline constexpr const char* kHelpSeparator = "---------";

}  // namespace zm::data
