#include "trainer/core/xml_text.h"

namespace zm::trainer {
namespace {

class StringWriter final : public pugi::xml_writer {
 public:
  explicit StringWriter(std::string& out) : out_(out) {}
  void write(const void* data, std::size_t size) override { out_.append(static_cast<const char*>(data), size); }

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

}  // namespace zm::trainer
