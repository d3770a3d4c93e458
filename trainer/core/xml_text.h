#pragma once
#include <pugixml.hpp>

#include <string>

namespace zm::trainer {

// The document as XML text. pugixml passes code page 936 bytes through unchanged when told
// they are UTF-8; the document's own declaration (naming GB2312) is written back as it was
// read, and none is added.
std::string XmlText(const pugi::xml_document& document, unsigned formatFlags);

}  // namespace zm::trainer
