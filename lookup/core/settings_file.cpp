/*
 * Holds the settings as an XML document in memory and writes it to disk when asked. Open fills the
 * document from the file or makes a new one; ReadInt and Record then work on the document alone.
 * Save compares the text with onDisk_ to skip needless writes, and unreadable_ bars it from
 * replacing a file that did not parse.
 */
#include "lookup/core/settings_file.h"

#include <charconv>
#include <sstream>

#include "common/atomic_file.h"
#include "common/cp936_text.h"

namespace zm {
namespace {

constexpr const char* kNewDocument =
    "<?xml version='1.0' encoding='gb2312' standalone='yes'?>\r\n"
    "<codepeek/>\r\n";
// parse_default drops the XML declaration; with parse_declaration it becomes a node of the
// document, which Save then writes back.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration;

}  // namespace

void SettingsFile::Open(const std::filesystem::path& path, const NewSettingsGeometry& geometry) {
  path_ = path;
  document_.reset();
  onDisk_.clear();
  loadedFromDisk_ = false;
  unreadable_ = false;
  changedSinceSave_ = false;

  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    CreateNew(geometry);
    Save();
    return;
  }
  // The text is code page 936; read as UTF-8 it passes through byte for byte.
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (bytes &&
      document_.load_buffer(bytes->data(), bytes->size(), kParseOptions, pugi::encoding_utf8)) {
    loadedFromDisk_ = true;
    // load_buffer parsed its own copy of the bytes, so they can be moved away without harming the
    // document.
    onDisk_ = std::move(*bytes);
  } else {
    document_.reset();
    unreadable_ = true;
  }
}

void SettingsFile::CreateNew(const NewSettingsGeometry& geometry) {
  document_.load_string(kNewDocument, kParseOptions);
  pugi::xml_node setting = document_.document_element().append_child("Setting");
  const auto add = [&](const char* name, const std::string& value) {
    setting.append_attribute(name).set_value(value.c_str());
  };
  add("Start", "0");
  add("Hide", "0");
  // On a screen 1080 high, a window 100 high gets 1080 - 100 - 30 = 950.
  add("Top", std::to_string(geometry.screenHeight - geometry.windowHeight - 30));
  add("Left", std::to_string(geometry.screenWidth - geometry.windowWidth));
  add("StayOnTop", "0");
  add("UpCase", "0");
  add("Monitor", "0");
  add("ShowWindow", Utf8ToCp936("显示查询窗口(&T)"));
}

pugi::xml_node SettingsFile::SettingElement() const {
  return document_.document_element().child("Setting");
}

std::optional<int> SettingsFile::ReadInt(const char* name) const {
  const pugi::xml_attribute attribute = SettingElement().attribute(name);
  if (!attribute) return std::nullopt;
  const std::string_view text = attribute.value();
  int value = 0;
  // from_chars takes no leading blank or plus sign and reports overflow. The end check refuses
  // trailing text: "-3" is read as -3, while "12px" stops after the 2 and gives none.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void SettingsFile::Record(const char* name, std::string_view value) {
  pugi::xml_node setting = SettingElement();
  if (!setting) {
    pugi::xml_node root = document_.document_element();
    if (!root) root = document_.append_child("codepeek");
    setting = root.append_child("Setting");
  }
  pugi::xml_attribute attribute = setting.attribute(name);
  if (!attribute) attribute = setting.append_attribute(name);
  // Recording "1" over "1" is no change, so it does not cause a write at exit.
  if (std::string_view(attribute.value()) == value) return;
  attribute.set_value(value.data(), value.size());
  changedSinceSave_ = true;
}

void SettingsFile::Record(const char* name, int value) { Record(name, std::to_string(value)); }

bool SettingsFile::Save() {
  if (unreadable_ || path_.empty()) return false;
  std::ostringstream out;
  // The document's own declaration (gb2312) is kept; none is invented for a file without one.
  document_.save(out, "\t", pugi::format_default | pugi::format_no_declaration,
                 pugi::encoding_utf8);
  std::string text = std::move(out).str();
  // Each start saves through its commands; a flushed write that changes nothing would only
  // slow the start.
  std::error_code ec;
  if (text != onDisk_ || !std::filesystem::exists(path_, ec)) {
    if (!WriteFileAtomically(path_, text)) return false;
    // Reached only after a successful write. After a failed one onDisk_ and changedSinceSave_ keep
    // their values, so a later Save tries again.
    onDisk_ = std::move(text);
  }
  changedSinceSave_ = false;
  return true;
}

// Catches what was recorded without a Save, such as the position after a drag.
bool SettingsFile::WriteBackAtExit() {
  if (!loadedFromDisk_ || !changedSinceSave_) return false;
  return Save();
}

}  // namespace zm
