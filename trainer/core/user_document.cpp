#include "trainer/core/user_document.h"

#include <algorithm>
#include <cstring>

#include "trainer/core/xml_text.h"

namespace zm::trainer {
namespace {

// No end-of-line normalisation, so that the CR LF breaks inside texts (test reports, backups)
// survive a load and a save unchanged; the declaration is kept so a save writes it back.
constexpr unsigned kParseOptions =
    (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_declaration;

// True when a line break is not CR LF. memchr finds the few breaks of a document far faster
// than a look at every byte: every LF must follow a CR, every CR precede an LF.
bool HasLoneBreak(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  for (const char* lf = begin;
       (lf = static_cast<const char*>(std::memchr(lf, '\n', static_cast<std::size_t>(end - lf))));
       ++lf) {
    if (lf == begin || lf[-1] != '\r') return true;
  }
  for (const char* cr = begin;
       (cr = static_cast<const char*>(std::memchr(cr, '\r', static_cast<std::size_t>(end - cr))));
       ++cr) {
    if (cr + 1 == end || cr[1] != '\n') return true;
  }
  return false;
}

}  // namespace

std::string WithCrLfBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

DocumentLoad UserDocument::Load(ScramblerState& state, const std::filesystem::path& path) {
  std::optional<std::string> text = ReadScrambled(state, path);
  if (!text) {
    document_.reset();
    buffer_.clear();
    return DocumentLoad::Missing;
  }
  return Parse(std::move(*text));
}

DocumentLoad UserDocument::Parse(std::string text) {
  text.resize(std::min(text.size(), text.find('\0')));
  buffer_ = HasLoneBreak(text) ? WithCrLfBreaks(text) : std::move(text);
  const pugi::xml_parse_result result = document_.load_buffer_inplace(
      buffer_.data(), buffer_.size(), kParseOptions, pugi::encoding_utf8);
  if (!result || !document_.document_element()) {
    document_.reset();
    buffer_.clear();
    return DocumentLoad::NotXml;
  }
  return DocumentLoad::Loaded;
}

std::string UserDocument::Serialise(bool indented) const {
  return XmlText(document_, indented ? pugi::format_indent : pugi::format_raw);
}

std::filesystem::path UserDocumentPath(const ProgramFolders& folders) {
  return folders.learner / "users" / "user0.dat";
}

}  // namespace zm::trainer
