#pragma once
// The learner's document users/user0.dat as a new learner first gets it: every setting at its
// default, every unit library of the library panel with its items, and the three status
// elements. Item times start at 30 s and each library is marked unused ("Used" 0), so the
// trainer draws fresh times on first opening.

#include <string>
#include <vector>

#include "tools/zmdata/unit_libraries.h"

namespace zm::data {

// The document as code page 936 text. Units numbered 10 to 19 get a second library of the same
// items named with one "　" appended: the one their tests open.
std::string BuildUserDocumentText(const std::vector<UnitLibrary>& units);

}  // namespace zm::data
