#pragma once
// codepeek.ini: an XML document in code page 936 whose root `codepeek` has one element
// `Setting`; every setting is an attribute of it, its value stored as text.

#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace zm {

// The sizes a new file needs to place the window at the bottom right of the screen.
struct NewSettingsGeometry {
  int screenWidth = 0;
  int screenHeight = 0;
  int windowWidth = 0;
  int windowHeight = 0;
};

class SettingsFile {
 public:
  // Opens the file at `path` (remembered for Save), or, when there is none, creates it with
  // the attributes of a new file in their order and saves it. A file that exists but cannot be
  // read as XML leaves an empty document that is never saved, so the file stays as it was.
  void Open(const std::filesystem::path& path, const NewSettingsGeometry& geometry);

  // The attribute of the Setting element as a decimal integer; none when there is no Setting
  // element, no such attribute, or its value is not a decimal integer.
  std::optional<int> ReadInt(const char* name) const;

  // Sets an attribute of the Setting element. When the document has no Setting element one
  // is added, so a command's value is kept even then.
  void Record(const char* name, std::string_view value);
  void Record(const char* name, int value);

  // Writes the whole document to the remembered path, atomically; a file that already holds
  // exactly that text is left alone. False when the write failed, or when the file on disk is
  // one that could not be read.
  bool Save();

  // At the end of the program: a document that was read from an existing file and has changed
  // since it was last saved is written back. A document created in this run is not.
  bool WriteBackAtExit();

  const std::filesystem::path& path() const { return path_; }
  const pugi::xml_document& document() const { return document_; }

 private:
  pugi::xml_node SettingElement() const;
  void CreateNew(const NewSettingsGeometry& geometry);

  pugi::xml_document document_;
  std::filesystem::path path_;
  std::string onDisk_;  // the file's text as last read or written
  bool loadedFromDisk_ = false;
  bool unreadable_ = false;
  bool changedSinceSave_ = false;
};

}  // namespace zm
