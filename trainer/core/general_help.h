#pragma once
// The general help behind the help window: help/help.txt, whose root names the topic shown
// last and whose first two element children are the topic list and the topic texts. The
// document is addressed by position and by the attribute `Name`, never by element names.
// Texts are code page 936.

#include <cstdint>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zm::trainer {

// What the help window shows, named after its controls.
struct HelpWindowView {
  std::vector<std::string> ListBox;  // the topics; "---------" draws a separator line
  std::int32_t ListBoxSelected = -1;
  std::string LabelTitle;
  std::string MemoHelp;
};

class GeneralHelp {
 public:
  // A missing or unreadable file, or one without its two element children, opens the window
  // empty; such a document is never written back. While `path` does not exist, the help is
  // read from `shipped` (when given), the copy installed with the program; it is always
  // written to `path`.
  void LoadHelpDocument(const std::filesystem::path& path,
                        const std::filesystem::path& shipped = {});
  // Shows the current topic's text; a topic without a text gets an empty `Item` to fill.
  void ShowHelpTopic();
  void ListBoxClick(std::int32_t row);
  // The text pane changed: only the learner's typing (the pane has the focus) is kept.
  void MemoHelpChange(std::string_view paneText, bool paneHasFocus);
  // Writes the document back atomically; false when it was not loaded whole or cannot be
  // written.
  bool SaveHelpDocument() const;

  HelpWindowView view;

 private:
  std::filesystem::path path_;
  std::string buffer_;
  pugi::xml_document document_;
  pugi::xml_node root_;
  pugi::xml_node topics_;
  pugi::xml_node texts_;
  pugi::xml_node currentText_;
  std::string currentTopic_;
};

}  // namespace zm::trainer
