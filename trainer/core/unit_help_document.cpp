#include "trainer/core/unit_help_document.h"

#include "common/atomic_file.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/xml_text.h"

namespace zm::trainer {

void UnitHelpDocument::Load(const std::filesystem::path& path) {
  path_ = path;
  entries_ = {};
  current_ = {};
  document_.reset();
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return;
  buffer_ = std::move(*text);
  const unsigned options = pugi::parse_default | pugi::parse_declaration;
  if (!document_.load_buffer_inplace(buffer_.data(), buffer_.size(), options, pugi::encoding_utf8)) return;
  entries_ = document_.document_element().first_child();
  while (entries_ && entries_.type() != pugi::node_element) entries_ = entries_.next_sibling();
}

std::string UnitHelpDocument::HelpOf(std::string_view key, bool& added) {
  added = false;
  if (!entries_) return {};
  for (pugi::xml_node entry = entries_.first_child(); entry; entry = entry.next_sibling()) {
    if (entry.type() == pugi::node_element && key == entry.attribute("Name").value()) {
      current_ = entry;
      return entry.text().get();
    }
  }
  current_ = entries_.append_child("Item");
  SetAttribute(current_, "Name", key);
  added = true;
  return {};
}

bool UnitHelpDocument::Save() const {
  if (!entries_) return false;
  return WriteFileAtomically(path_, XmlText(document_, pugi::format_indent));
}

}  // namespace zm::trainer
