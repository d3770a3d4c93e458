#include "trainer/core/xml_text.h"

#include "common/atomic_file.h"

namespace zm::trainer {
namespace {

class StringWriter final : public pugi::xml_writer {
 public:
  explicit StringWriter(std::string& out) : out_(out) {}
  void write(const void* data, std::size_t size) override {
    out_.append(static_cast<const char*>(data), size);
  }

 private:
  std::string& out_;
};

}  // namespace

std::string XmlText(const pugi::xml_document& document, unsigned formatFlags) {
  std::string out;
  StringWriter writer(out);
  document.save(writer, "\t", formatFlags | pugi::format_no_declaration, pugi::encoding_utf8);
  return out;
}

bool LoadXmlFile(const std::filesystem::path& path, std::string& buffer,
                 pugi::xml_document& document) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return false;
  buffer = std::move(*text);
  // Comments and processing instructions stay in the tree: dropped, they would leave the text
  // around them as two pieces that the next save joins into one, so an edit of the first piece
  // would come back with the old rest appended.
  const unsigned options =
      pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;
  return static_cast<bool>(
      document.load_buffer_inplace(buffer.data(), buffer.size(), options, pugi::encoding_utf8));
}

pugi::xml_node ElementFrom(pugi::xml_node node) {
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

}  // namespace zm::trainer
