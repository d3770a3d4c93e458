#pragma once
// A unit the learner's progress asks for (弱项训练, 今日复习), written into the learner's
// document like any unit so that its passes are judged, timed and recorded as every pass is.
// Built afresh each time it is asked for; its record keeps its history.

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zm::trainer {

// One item, code page 936: its text and the codes accepted, separated by single spaces.
struct ExtraItem {
  std::string text;
  std::string codes;
};

// Unit number of such units: from 200 on the items' own codes are judged, which roots,
// characters and words all have here.
inline constexpr int kExtraUnitNo = 200;

// Replaces the unit `name` in `libs` (or adds it) with `items`; the learner's record of it, in
// `status`, forgets the pass sizes that followed the old items.
void WriteExtraUnit(pugi::xml_node libs, pugi::xml_node status, std::string_view name,
                    const std::vector<ExtraItem>& items);

}  // namespace zm::trainer
