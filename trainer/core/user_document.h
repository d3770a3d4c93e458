#pragma once
// The learner's document as one in-memory XML tree over code page 936 bytes: read from and
// written back to a scrambled file whole. The tree keeps its bytes as they are (no encoding
// conversion) and every line break inside a text as CR LF.

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "common/program_folders.h"
#include "common/scrambler.h"

namespace zm::trainer {

enum class DocumentLoad { Loaded, Missing, NotXml };

class UserDocument {
 public:
  // Reads and parses the scrambled file. On failure the tree is empty.
  DocumentLoad Load(ScramblerState& state, const std::filesystem::path& path);
  // Parses plain XML text (code page 936), as Load does after unscrambling.
  DocumentLoad Parse(std::string text);

  // The whole tree as XML text, compact (for the scrambled file) or indented (for reading).
  std::string Serialise(bool indented) const;

  pugi::xml_node Root() const { return document_.document_element(); }

 private:
  std::string buffer_;  // the parsed text; the tree points into it
  pugi::xml_document document_;
};

// Where the learner's document lives: users/user0.dat in the learner's folder.
std::filesystem::path UserDocumentPath(const ProgramFolders& folders);

// Makes every line break CR LF: a lone LF or a lone CR becomes CR LF.
std::string WithCrLfBreaks(std::string_view text);

}  // namespace zm::trainer
