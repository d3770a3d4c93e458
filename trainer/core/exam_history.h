#pragma once
// A unit's test history inside its record (a `Lib` element of the status element): the test
// count, the ring of the last ten reports and the series entry with one speed, score and
// keystroke triple per test. The record's `Test` children are addressed by position: 0 is the
// series entry, 1 to 10 are the report slots.

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "trainer/core/exam_report.h"

namespace zm::trainer {

inline constexpr std::int32_t HistorySize = 10;

// True once the record holds a test: it has the series entry and the report slots.
bool HasTestHistory(pugi::xml_node record);

// Raises the record's TestCount and returns the new test's number.
std::int32_t TakeTestNumber(pugi::xml_node record);

// Stores a test: creates the series entry and the slots on the first test, puts the report
// into the slot after the latest one and appends the test's triple to the series entry.
void StoreTestResult(pugi::xml_node record, std::int32_t testNumber, const TestResult& result);

// One test's group of the series entry: " %03d %03d %03d".
std::string SeriesGroup(std::int32_t speed, std::int32_t score, std::int32_t keySpeedTenths);

struct SeriesPoint {
  double speed = 0;
  double score = 0;
  double keySpeedTenths = 0;
};

// The triples of a series text, in the order taken. Reading stops at the first group that is
// not three numbers, so a damaged entry still shows the tests before the damage.
std::vector<SeriesPoint> ParseSeries(std::string_view text);

// The record's series text; empty when the record has no tests.
std::string_view SeriesText(pugi::xml_node record);

// Empties the series entry. False when the record has no history to clear.
bool ClearSeries(pugi::xml_node record);

// The history page (code page 936): the stored reports from the oldest to the one before the
// latest, each followed by an empty line, then "本次记录：" and the latest report; or the
// no-records text for a record without tests.
std::string TestHistoryText(pugi::xml_node record);

}  // namespace zm::trainer
