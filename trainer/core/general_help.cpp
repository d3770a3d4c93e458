/*
 * Keeps the help window's view and its XML document in step, with the current topic's name linking
 * the topic list to the texts. Loading fills only the title and the list; ShowHelpTopic must
 * follow to select the row, show the text and pick the entry that MemoHelpChange writes typing
 * into. Clicking a topic runs ShowHelpTopic again. Edits stay in memory until SaveHelpDocument.
 */
#include "trainer/core/general_help.h"

#include <system_error>

#include "common/atomic_file.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/texts.h"
#include "trainer/core/xml_text.h"

namespace zm::trainer {
namespace {

constexpr std::string_view kSeparator = "---------";

}  // namespace

void GeneralHelp::LoadHelpDocument(const std::filesystem::path& path,
                                   const std::filesystem::path& shipped) {
  path_ = path;
  view = {};
  // The handles point into the document, so they are emptied along with it and none outlives the
  // old tree.
  root_ = topics_ = texts_ = currentText_ = {};
  currentTopic_.clear();
  document_.reset();
  buffer_.clear();
  std::error_code error;
  // If the existence check itself fails, path is still chosen; shipped is read only after a clear
  // answer that path is absent.
  const std::filesystem::path& source =
      shipped.empty() || std::filesystem::exists(path, error) || error ? path : shipped;
  if (LoadXmlFile(source, buffer_, document_)) {
    root_ = document_.document_element();
    topics_ = ElementFrom(root_.first_child());
    texts_ = topics_ ? ElementFrom(topics_.next_sibling()) : pugi::xml_node();
  }
  // An empty texts_ alone marks a failed load: showing and saving both test it.
  if (!texts_) {
    root_ = topics_ = {};
    return;
  }
  currentTopic_ = root_.attribute("Name").value();
  view.LabelTitle = Texts().HelpTitle + currentTopic_;
  for (pugi::xml_node topic = topics_.first_child(); topic; topic = topic.next_sibling()) {
    if (const pugi::xml_attribute name = topic.attribute("Name"))
      view.ListBox.emplace_back(name.value());
  }
}

void GeneralHelp::ShowHelpTopic() {
  if (!texts_) return;
  for (std::size_t row = 0; row < view.ListBox.size(); ++row) {
    // With duplicate names the last row is selected, while the text below comes from the first
    // matching entry.
    if (view.ListBox[row] == currentTopic_) view.ListBoxSelected = static_cast<std::int32_t>(row);
  }
  view.MemoHelp.clear();
  for (pugi::xml_node entry = texts_.first_child(); entry; entry = entry.next_sibling()) {
    const pugi::xml_attribute name = entry.attribute("Name");
    if (name && currentTopic_ == name.value()) {
      view.MemoHelp = entry.text().get();
      currentText_ = entry;
      SetAttribute(root_, "Name", currentTopic_);
      return;
    }
  }
  // A topic without a text yet: its text is written as the learner types it.
  currentText_ = texts_.append_child("Item");
  SetAttribute(currentText_, "Name", currentTopic_);
}

void GeneralHelp::ListBoxClick(std::int32_t row) {
  if (row < 0 || static_cast<std::size_t>(row) >= view.ListBox.size()) return;
  view.ListBoxSelected = row;
  const std::string& topic = view.ListBox[static_cast<std::size_t>(row)];
  // A separator row can be selected, but the topic, title and text stay as they were.
  if (topic == kSeparator) return;
  currentTopic_ = topic;
  view.LabelTitle = Texts().HelpTitleChosen + currentTopic_;
  ShowHelpTopic();
}

void GeneralHelp::MemoHelpChange(std::string_view paneText, bool paneHasFocus) {
  if (!paneHasFocus || !currentText_) return;
  view.MemoHelp = std::string(paneText);
  currentText_.text().set(view.MemoHelp.c_str());
}

bool GeneralHelp::SaveHelpDocument() const {
  if (!texts_) return false;
  return WriteFileAtomically(path_, XmlText(document_, pugi::format_indent));
}

}  // namespace zm::trainer
