/*
 * Turns attributes of the document's root into typed settings and derives the display case and the
 * next layout from them; nothing here writes back to the document.
 */
#include "trainer/core/learner_settings.h"

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"

namespace zm::trainer {

std::string LearnerSettings::InDisplayCase(std::string_view text) const {
  std::string out(text);
  SetAsciiCase(out, !SmallLetters());
  return out;
}

void LearnerSettings::Load(pugi::xml_node root) {
  hotKey_ = RequiredInt(root, "HotKey");
  showSimilarRoot_ = RequiredInt(root, "ShowSimilarRoot");
  windowsLayout_ = RequiredInt(root, "WindowsLayout");
  autoTailTrainCount_ = RequiredInt(root, "AutoTailTrainCount") != 0;
  showHitSpeed_ = RequiredInt(root, "ShowHitSpeed") != 0;
}

void LearnerSettings::LoadDisplayType(pugi::xml_node root) {
  displayType_ = RequiredInt(root, "DisplayType");
}

// Layouts go 0, 1, 2 and back to 0; a stored 2147483647 gives 2147483648 % 3 = 2.
void LearnerSettings::CycleWindowLayout() {
  // Counted in 64 bits: a damaged document may hold the largest layout number.
  windowsLayout_ = static_cast<std::int32_t>((std::int64_t{windowsLayout_} + 1) % 3);
}

}  // namespace zm::trainer
