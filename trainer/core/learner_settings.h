#pragma once
// The learner's settings as the document's root keeps them: the display case of the codes,
// the window layout, the show/hide hot key, the similar-root hints, automatic tail-training
// rounds and the keying-speed curve of the test history.

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "common/virtual_keys.h"

namespace zm::trainer {

class LearnerSettings {
 public:
  // Everything but the display case, in the order the document is checked for them.
  void Load(pugi::xml_node root);
  // The display case is read only once the document is known to hold a status.
  void LoadDisplayType(pugi::xml_node root);

  // 1 shows codes in small letters, anything else in capitals.
  void SetDisplayType(std::int32_t type) { displayType_ = type; }
  // The next of the three layouts.
  void CycleWindowLayout();
  void SetHotKey(std::int32_t value) { hotKey_ = value; }
  void SetShowHitSpeed(bool show) { showHitSpeed_ = show; }

  std::int32_t DisplayType() const { return displayType_; }
  bool SmallLetters() const { return displayType_ == 1; }
  // Codes as the answer box and the code box show them.
  std::string InDisplayCase(std::string_view text) const;
  std::int32_t WindowsLayout() const { return windowsLayout_; }
  // The 16-bit hot-key value: key code and modifier flags.
  std::int32_t HotKey() const { return hotKey_; }
  std::int32_t ShowSimilarRoot() const { return showSimilarRoot_; }
  bool AutoTailTrainCount() const { return autoTailTrainCount_; }
  bool ShowHitSpeed() const { return showHitSpeed_; }

 private:
  std::int32_t displayType_ = 0;
  std::int32_t windowsLayout_ = 0;
  std::int32_t hotKey_ = vk::kF9;
  std::int32_t showSimilarRoot_ = 0;
  bool autoTailTrainCount_ = false;
  bool showHitSpeed_ = true;
};

}  // namespace zm::trainer
