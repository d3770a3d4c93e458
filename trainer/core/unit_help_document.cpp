/*
 * Keeps the unit help as an XML tree with a handle to its entry list and another to the entry last
 * looked up. Load fills the tree, HelpOf selects an entry, SetCurrentText edits that entry, and
 * Save writes the whole tree back. An empty entry list handle blocks both lookup and saving.
 */
#include "trainer/core/unit_help_document.h"

#include <system_error>

#include "common/atomic_file.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/xml_text.h"

namespace zm::trainer {

void UnitHelpDocument::Load(const std::filesystem::path& path,
                            const std::filesystem::path& shipped) {
  path_ = path;
  // Both handles point into document_, so they are dropped before its reset.
  entries_ = {};
  current_ = {};
  changed_ = false;
  document_.reset();
  buffer_.clear();
  std::error_code error;
  // The shipped copy is chosen only when path is known to be absent; a failed existence check
  // stays with path.
  const std::filesystem::path& source =
      shipped.empty() || std::filesystem::exists(path, error) || error ? path : shipped;
  if (!std::filesystem::exists(source, error) && !error) {
    pugi::xml_node declaration = document_.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "gb2312";
    entries_ = document_.append_child("UnitHelp").append_child("Entries");
    return;
  }
  // On failure entries_ stays empty, which makes Save refuse to write.
  if (LoadXmlFile(source, buffer_, document_))
    entries_ = ElementFrom(document_.document_element().first_child());
}

std::string UnitHelpDocument::HelpOf(std::string_view key) {
  if (!entries_) return {};
  for (pugi::xml_node entry = entries_.first_child(); entry; entry = entry.next_sibling()) {
    if (entry.type() == pugi::node_element && key == entry.attribute("Name").value()) {
      current_ = entry;
      return entry.text().get();
    }
  }
  current_ = entries_.append_child("Item");
  SetAttribute(current_, "Name", key);
  changed_ = true;
  // If this write fails, changed_ stays true and ReleaseUnitHelpDocument tries again.
  Save();
  return {};
}

bool UnitHelpDocument::SetCurrentText(std::string_view text) {
  if (!current_) return false;
  // The copy supplies the terminating null that a string_view does not guarantee.
  current_.text().set(std::string(text).c_str());
  changed_ = true;
  return true;
}

bool UnitHelpDocument::Save() {
  if (!entries_) return false;
  // A document started afresh may be the first thing in its folder.
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  if (!WriteFileAtomically(path_, XmlText(document_, pugi::format_indent))) return false;
  changed_ = false;
  return true;
}

}  // namespace zm::trainer
