#pragma once
// The unit help: one help text per kind of unit, an XML file beside the program
// (help/unithelp.txt) whose root's first element child lists entries with a `Name` and a text.

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace zm::trainer {

class UnitHelpDocument {
 public:
  // A missing file starts an empty document, written when something is first added. A file
  // that cannot be read or parsed, or has no entry list, leaves the help empty, and nothing is
  // ever written over it. While `path` does not exist, the help is read from `shipped` (when
  // given), the copy installed with the program; it is always written to `path`.
  void Load(const std::filesystem::path& path, const std::filesystem::path& shipped = {});
  bool Loaded() const { return static_cast<bool>(entries_); }

  // The help text of `key` (empty when none); its entry becomes the current one. A key without
  // an entry gets an empty `Item` entry, written at once, so that an edited text has a place.
  std::string HelpOf(std::string_view key);

  // The current entry's text becomes `text`; false when there is no current entry.
  bool SetCurrentText(std::string_view text);

  // Changed since it was last written.
  bool Changed() const { return changed_; }

  // Writes the document back atomically; false when it was never loaded or cannot be written.
  bool Save();

 private:
  std::filesystem::path path_;
  std::string buffer_;
  pugi::xml_document document_;
  pugi::xml_node entries_;
  pugi::xml_node current_;  // the entry shown last; help editing writes into it
  bool changed_ = false;
};

}  // namespace zm::trainer
