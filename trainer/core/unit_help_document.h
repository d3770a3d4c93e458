#pragma once
// The unit help: one help text per kind of unit, an XML file beside the program
// (help/unithelp.txt) whose root's first element child lists entries with a `Name` and a text.

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace zm::trainer {

class UnitHelpDocument {
 public:
  // A missing or unreadable file leaves the document empty: every key then has no help, and
  // nothing is ever written over the file.
  void Load(const std::filesystem::path& path);
  bool Loaded() const { return static_cast<bool>(entries_); }

  // The help text of `key` (empty when none). A key without an entry gets an empty `Item`
  // entry, so that an edited text has a place; `added` tells the caller to save.
  std::string HelpOf(std::string_view key, bool& added);

  // Writes the document back atomically; false when it was never loaded or cannot be written.
  bool Save() const;

 private:
  std::filesystem::path path_;
  std::string buffer_;
  pugi::xml_document document_;
  pugi::xml_node entries_;
  pugi::xml_node current_;  // the entry shown last; help editing writes into it
};

}  // namespace zm::trainer
