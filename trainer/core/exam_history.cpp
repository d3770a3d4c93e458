#include "trainer/core/exam_history.h"

#include <charconv>
#include <cstdio>

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"

namespace zm::trainer {
namespace {

pugi::xml_node SeriesEntry(pugi::xml_node record) {
  return record.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
}

std::vector<pugi::xml_node> ElementChildren(pugi::xml_node record) {
  std::vector<pugi::xml_node> children;
  for (pugi::xml_node child = record.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) children.push_back(child);
  }
  return children;
}

// The slot after `slot` in the ring of report slots 1 to 10.
std::int32_t SlotAfter(std::int32_t slot) {
  return ((slot % HistorySize) + HistorySize) % HistorySize + 1;
}

std::int32_t SlotNumber(const std::vector<pugi::xml_node>& children, std::int32_t slot) {
  if (static_cast<std::size_t>(slot) >= children.size()) return 0;
  return OptionalInt(children[static_cast<std::size_t>(slot)], "No").value_or(0);
}

// The slot holding the latest report: where the test numbers stop rising around the ring.
std::int32_t LatestSlot(pugi::xml_node record, const std::vector<pugi::xml_node>& children) {
  for (std::int32_t s = 0; static_cast<std::size_t>(s) < children.size(); ++s) {
    const std::int32_t slot = s % HistorySize + 1;
    if (SlotNumber(children, slot) > SlotNumber(children, SlotAfter(slot))) return slot;
  }
  // Only a damaged record has no such place; its own note of the latest slot is the best guess.
  const std::int32_t saved = OptionalInt(record, "LastSavePos").value_or(0);
  return saved >= 1 && saved <= HistorySize ? saved : 1;
}

std::string_view NextToken(std::string_view text, std::size_t& pos) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (pos < text.size() && blank(text[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < text.size() && !blank(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

bool ReadNumber(std::string_view token, double& value) {
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, value);
  return !token.empty() && ec == std::errc() && ptr == end;
}

bool ReadInteger(std::string_view token, double& value) {
  std::int32_t number = 0;
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, number);
  value = number;
  return !token.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

bool HasTestHistory(pugi::xml_node record) { return SeriesEntry(record); }

std::int32_t TakeTestNumber(pugi::xml_node record) {
  std::int32_t number = OptionalInt(record, "TestCount").value_or(0);
  SaturatingAdd(number, 1);
  SetAttribute(record, "TestCount", number);
  return number;
}

void StoreTestResult(pugi::xml_node record, std::int32_t testNumber, const TestResult& result) {
  std::vector<pugi::xml_node> children = ElementChildren(record);
  if (children.size() < static_cast<std::size_t>(HistorySize)) {
    // The series entry, then the slots with their never-written placeholders -1 to -10.
    for (std::int32_t position = 0; position <= HistorySize; ++position) {
      SetAttribute(record.append_child("Test"), "No", -position);
    }
    children = ElementChildren(record);
  }
  const std::int32_t slot = SlotAfter(OptionalInt(record, "LastSavePos").value_or(0));
  SetAttribute(record, "LastSavePos", slot);

  pugi::xml_text series = children[0].text();
  series.set((std::string(series.get()) +
              SeriesGroup(result.AverageSpeed, result.TestScore, result.KeySpeedTenths))
                 .c_str());
  if (static_cast<std::size_t>(slot) < children.size()) {
    children[static_cast<std::size_t>(slot)].text().set(result.ReportText.c_str());
    SetAttribute(children[static_cast<std::size_t>(slot)], "No", testNumber);
  }
}

std::string SeriesGroup(std::int32_t speed, std::int32_t score, std::int32_t keySpeedTenths) {
  char group[48];
  std::snprintf(group, sizeof group, " %03d %03d %03d", speed, score, keySpeedTenths);
  return group;
}

std::vector<SeriesPoint> ParseSeries(std::string_view text) {
  std::vector<SeriesPoint> points;
  std::size_t pos = 0;
  for (;;) {
    SeriesPoint point;
    if (!ReadInteger(NextToken(text, pos), point.speed) ||
        !ReadInteger(NextToken(text, pos), point.score) ||
        !ReadNumber(NextToken(text, pos), point.keySpeedTenths)) {
      return points;
    }
    points.push_back(point);
  }
}

std::string_view SeriesText(pugi::xml_node record) { return SeriesEntry(record).text().get(); }

bool ClearSeries(pugi::xml_node record) {
  if (!HasTestHistory(record)) return false;
  SeriesEntry(record).text().set("");
  return true;
}

std::string TestHistoryText(pugi::xml_node record) {
  static const std::string noRecords =
      std::string(10, '\n') + std::string(7, '\t') + Utf8ToCp936("　　无测试记录");
  static const std::string thisRecord = Utf8ToCp936("本次记录：") + "\r\n";
  const std::vector<pugi::xml_node> children = ElementChildren(record);
  if (children.empty()) return noRecords;

  const std::int32_t latest = LatestSlot(record, children);
  const auto slotText = [&children](std::int32_t slot) -> std::string_view {
    return static_cast<std::size_t>(slot) < children.size()
               ? children[static_cast<std::size_t>(slot)].text().get()
               : "";
  };
  std::string text;
  for (std::int32_t i = latest; i < latest + HistorySize - 1; ++i) {
    const std::string_view report = slotText(i % HistorySize + 1);
    if (report.empty()) continue;
    text.append(report);
    text.append("\r\n\r\n");
  }
  text += thisRecord;
  text.append(slotText(latest));
  return text;
}

}  // namespace zm::trainer
