#pragma once
// The 34 radio buttons of the library panel, in their groups from top to bottom: each button's
// caption is the name of the library it opens, its Tag picks how its help is shown, and its
// help key names its entry in the unit help.

#include <cstdint>
#include <string>
#include <vector>

namespace zm::trainer {

struct LibraryGroup {
  std::string title;        // code page 936
  std::int32_t column = 0;  // 0 left, 1 middle
};

struct LibraryButton {
  std::string caption;  // code page 936
  std::int32_t tag = 0;
  std::string helpKey;     // code page 936
  std::int32_t group = 0;  // index into LibraryGroups()
};

const std::vector<LibraryGroup>& LibraryGroups();
const std::vector<LibraryButton>& LibraryButtons();

// The first button whose caption is `caption`, or -1.
std::int32_t FindLibraryButton(std::string_view caption);

}  // namespace zm::trainer
