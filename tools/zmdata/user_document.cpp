/*
 * Builds a complete user document as an XML tree and returns it as code page 936 bytes. The root
 * element takes its settings first, then a Libs element filled library by library from the units,
 * and last one element per status. Texts go into the tree as UTF-8, and a single conversion runs
 * over the finished output.
 */
#include "tools/zmdata/user_document.h"

#include <pugixml.hpp>
#include <sstream>

#include "common/cp936_text.h"

namespace zm::data {
namespace {

// 30 s in units of 10 ms: slower than any answer the drill times.
const char* const kUntimed = "BB8";
// These become element names under the root; the root's StatusName must be one of them.
const char* const kStatuses[] = {"Train", "Test", "Game"};

void AppendLibrary(pugi::xml_node libs, const std::string& name, const UnitLibrary& unit) {
  pugi::xml_node lib = libs.append_child("Lib");
  lib.append_attribute("LibName") = name.c_str();
  lib.append_attribute("LibNo") = unit.libNo;
  lib.append_attribute("Used") = "0";
  for (const UnitItem& item : unit.items) {
    pugi::xml_node node = lib.append_child("Item");
    node.append_attribute("c") = item.c.c_str();
    // An empty text leaves its attribute out altogether, so a reader finds it missing rather than
    // blank.
    if (!item.m.empty()) node.append_attribute("m") = item.m.c_str();
    if (!item.s.empty()) node.append_attribute("s") = item.s.c_str();
    if (!item.a.empty()) node.append_attribute("a") = item.a.c_str();
    node.append_attribute("t") = kUntimed;
  }
}

}  // namespace

std::string BuildUserDocumentText(const std::vector<UnitLibrary>& units) {
  pugi::xml_document doc;
  // No encoding is declared: the programs read the bytes as code page 936 whatever the
  // declaration says, and a copy turned into UTF-8 (zmcodec --utf8) is then valid XML as is.
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";

  pugi::xml_node root = doc.append_child("User");
  root.append_attribute("StatusName") = "Train";
  root.append_attribute("Score") = "0";
  root.append_attribute("Date") = "2000-01-01";
  root.append_attribute("HotKey") = "120";
  root.append_attribute("ShowSimilarRoot") = "1";
  root.append_attribute("WindowsLayout") = "1";
  root.append_attribute("AutoTailTrainCount") = "0";
  root.append_attribute("ShowHitSpeed") = "1";
  root.append_attribute("DisplayType") = "0";
  // This number and the LibName of the status elements below both come from the first unit, so
  // they agree; without units they fall back to 0 and an empty name.
  root.append_attribute("LibNo") = units.empty() ? 0 : units.front().libNo;

  pugi::xml_node libs = root.append_child("Libs");
  for (const UnitLibrary& unit : units) {
    AppendLibrary(libs, unit.caption, unit);
    // Both libraries carry the same LibNo, so only LibName tells them apart: unit 12 gives two Lib
    // elements numbered 12.
    if (HasTestVariant(unit.libNo)) AppendLibrary(libs, unit.caption + "　", unit);
  }
  for (const char* status : kStatuses) {
    pugi::xml_node node = root.append_child(status);
    node.append_attribute("LibName") = units.empty() ? "" : units.front().caption.c_str();
    node.append_attribute("TotalTime") = "0";
    node.append_attribute("Grade") = "0";
  }

  std::ostringstream out;
  doc.save(out, " ", pugi::format_indent, pugi::encoding_utf8);
  return Utf8ToCp936(out.str());
}

}  // namespace zm::data
