#pragma once
#include <filesystem>
#include <pugixml.hpp>
#include <string>

namespace zm::trainer {

// The document as XML text. pugixml passes code page 936 bytes through unchanged when told
// they are UTF-8; the document's own declaration (naming GB2312) is written back as it was
// read, and none is added.
std::string XmlText(const pugi::xml_document& document, unsigned formatFlags);

// Reads a whole XML file (code page 936; declaration, comments and processing instructions
// kept) into `buffer` and parses it there into `document`; false when the file cannot be read
// or is no XML.
bool LoadXmlFile(const std::filesystem::path& path, std::string& buffer,
                 pugi::xml_document& document);

// The first element among `node` and the siblings after it, or none.
pugi::xml_node ElementFrom(pugi::xml_node node);

}  // namespace zm::trainer
