#pragma once
// Where the trainer stands in the learner's document: the unit definitions, the status the
// learner is in, the open unit's definition and record, the record paired with it, the item
// on show and the record whose history the result panel shows. The nodes are handles into the
// document, which owns them.
//
// Units 10 to 19 train under their own name and test under the name followed by an
// ideographic space, each with a record of its own; the two form a pair while the learner
// moves between them, and share the unit's time.

#include <cstdint>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "common/code_table.h"

namespace zm::trainer {

class LearnerRecords {
 public:
  // A document just loaded: its unit definitions, and no status, record or item yet.
  void Attach(pugi::xml_node root);
  // The status element named ("Train", "Test", "Game"), or none when the document lacks it.
  void EnterStatus(pugi::xml_node root, std::string_view statusName);

  // The learner's record of that name; when the learner never opened it, a record with the
  // starting figures under the name the status holds.
  pugi::xml_node OpenRecord(std::string_view recordName);
  // The definition of the unit named; none when the document does not define it.
  pugi::xml_node OpenDefinition(std::string_view libName);
  // The open definition's unit number, which the drill's rules go by.
  void ReadUnitNo();

  // The one way from one record of a unit to the other: `storeLeft` writes the record being
  // left before `openNamed` loads the one named, so that no figure goes backwards; the record
  // left becomes the pair of the one opened. A failed open leaves the pair as it was.
  bool Switch(const std::function<void()>& storeLeft, const std::function<bool()>& openNamed);
  // Opening another unit leaves both records of the last one behind.
  void ForgetPair() { paired_ = {}; }
  // Both records of a unit keep the unit's time.
  void StoreUnitTime(std::int32_t unitTime);

  void PresentItem(pugi::xml_node item) { item_ = item; }
  void ShowHistoryOf(pugi::xml_node record) { shownHistory_ = record; }

  // Units whose tests go to a record of their own.
  static bool TestsUnderVariant(std::int32_t libNo) { return libNo >= 10 && libNo <= 19; }
  static std::string TestRecordName(std::string_view trainingName);
  // The record that holds the unit's test history as the learner sees the unit now: in
  // training, a unit that tests under its variant name keeps its history there.
  pugi::xml_node HistoryRecord(std::int32_t libNo, std::string_view recordName) const;
  // The codes an answer to the item on show is judged against: the item's own for roots and
  // from unit 200 on, the table's for the words between (none before the table is loaded).
  std::string_view ExpectedCode(const CodeTable* table, std::string_view itemText) const;

  std::int32_t UnitNo() const { return unitNo_; }
  pugi::xml_node Libs() const { return libs_; }
  pugi::xml_node Status() const { return status_; }
  pugi::xml_node Definition() const { return definition_; }
  pugi::xml_node Record() const { return record_; }
  pugi::xml_node PairedRecord() const { return paired_; }
  pugi::xml_node Item() const { return item_; }
  pugi::xml_node ShownHistory() const { return shownHistory_; }

 private:
  pugi::xml_node CreateRecord(std::string_view recordName);

  pugi::xml_node libs_;
  pugi::xml_node status_;
  pugi::xml_node definition_;
  pugi::xml_node record_;
  pugi::xml_node paired_;
  pugi::xml_node item_;
  pugi::xml_node shownHistory_;
  std::int32_t unitNo_ = 0;
};

}  // namespace zm::trainer
