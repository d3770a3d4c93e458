/*
 * Finds the learner's place in the document and holds it as node handles, searching by element
 * name or by LibName. Attach comes first, then EnterStatus, since records are looked up under the
 * status; OpenDefinition must precede ReadUnitNo, whose number decides where ExpectedCode looks.
 * The record opened last is the one StoreUnitTime writes, together with its pair once Switch has
 * set one.
 */
#include "trainer/core/learner_records.h"

#include "trainer/core/document_attributes.h"
#include "trainer/core/texts.h"
#include "trainer/core/unit_names.h"

namespace zm::trainer {

void LearnerRecords::Attach(pugi::xml_node root) {
  *this = {};
  libs_ = FindChildByName(root, "Libs");
}

void LearnerRecords::EnterStatus(pugi::xml_node root, std::string_view statusName) {
  status_ = FindChildByName(root, statusName);
}

pugi::xml_node LearnerRecords::OpenRecord(std::string_view recordName) {
  record_ = FindChildByAttribute(status_, "Lib", "LibName", recordName);
  // SelectLibraryByName writes the name into the status before it calls this, so the new record
  // carries the name that was asked for.
  if (!record_) record_ = CreateRecord(RequiredText(status_, "LibName"));
  return record_;
}

pugi::xml_node LearnerRecords::CreateRecord(std::string_view recordName) {
  // The string view may point into the status element, which the append may move.
  const std::string name(recordName);
  pugi::xml_node record = status_.append_child("Lib");
  SetAttribute(record, "LibName", name);
  SetAttribute(record, "UnitTime", "0");
  SetAttribute(record, "RecordSpeed", "0");
  SetAttribute(record, "Score", "0");
  SetAttribute(record, "WrongCount", "0");
  SetAttribute(record, "RightCount", "0");
  SetAttribute(record, "TestCount", "0");
  SetAttribute(record, "LastSavePos", "0");
  SetAttribute(record, "RoundCount", "1");
  SetAttribute(record, "TailTrainMaxTimes", "3");
  return record;
}

pugi::xml_node LearnerRecords::OpenDefinition(std::string_view libName) {
  definition_ = FindChildByAttribute(libs_, "Lib", "LibName", libName);
  return definition_;
}

void LearnerRecords::ReadUnitNo() { unitNo_ = RequiredInt(definition_, "LibNo"); }

bool LearnerRecords::Switch(const std::function<void()>& storeLeft,
                            const std::function<bool()>& openNamed) {
  storeLeft();
  // Opening a record overwrites record_, so the one being left is copied first; it becomes the
  // pair only on success.
  const pugi::xml_node left = record_;
  if (!openNamed()) return false;
  paired_ = left;
  return true;
}

void LearnerRecords::StoreUnitTime(std::int32_t unitTime) {
  SetAttribute(record_, "UnitTime", unitTime);
  if (paired_) SetAttribute(paired_, "UnitTime", unitTime);
}

std::string LearnerRecords::TestRecordName(std::string_view trainingName) {
  return std::string(trainingName) + Texts().IdeographicSpace;
}

pugi::xml_node LearnerRecords::HistoryRecord(std::int32_t libNo,
                                             std::string_view recordName) const {
  // In unit 12, a name without the ideographic space is the training name, so the test record is
  // looked up; the result is an empty node if there is none. A name that has the space already
  // belongs to the test record, which is the open one.
  if (TestsUnderVariant(libNo) && FindIdeographicSpace(recordName) == std::string::npos) {
    return FindChildByAttribute(status_, "Lib", "LibName", TestRecordName(recordName));
  }
  return record_;
}

std::string_view LearnerRecords::ExpectedCode(const CodeTable* table,
                                              std::string_view itemText) const {
  if (unitNo_ < 20 || unitNo_ >= 200) return item_.attribute("m").value();
  if (table == nullptr) return {};
  // A word the table lacks gives an empty code, the same as having no table.
  return table->CodeOf(itemText).value_or(std::string_view());
}

}  // namespace zm::trainer
