/*
 * Turns a list of items into a unit of the document, in place of an earlier one of that name, then
 * applies it as the selected library.
 */
#include "trainer/core/extra_unit.h"

#include "trainer/core/document_attributes.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

void WriteExtraUnit(pugi::xml_node libs, pugi::xml_node status, std::string_view name,
                    const std::vector<ExtraItem>& items) {
  // Without this removal, each repeated request would append another unit of the same name.
  if (pugi::xml_node old = FindChildByAttribute(libs, "Lib", "LibName", name))
    libs.remove_child(old);
  pugi::xml_node unit = libs.append_child("Lib");
  SetAttribute(unit, "LibName", std::string(name));
  SetAttribute(unit, "LibNo", kExtraUnitNo);
  // Unused, so that opening it gives every item the time of one never answered.
  SetAttribute(unit, "Used", "0");
  for (const ExtraItem& item : items) {
    pugi::xml_node element = unit.append_child("I");
    SetAttribute(element, "c", item.text);
    SetAttribute(element, "m", item.codes);
  }
  // No record yet means a null node and nothing to do; otherwise only these two sizes go and the
  // test history stays.
  if (pugi::xml_node record = FindChildByAttribute(status, "Lib", "LibName", name)) {
    record.remove_attribute("TailTrainItemsCount");
    record.remove_attribute("TailTestItemsCount");
  }
}

void Trainer::TrainExtraUnit(std::string_view name, const std::vector<ExtraItem>& items) {
  // An empty list stops here, before the earlier unit is removed.
  if (!documentUsable_ || !records_.Status() || !records_.Libs() || items.empty()) return;
  WriteExtraUnit(records_.Libs(), records_.Status(), name, items);
  view.LabelLibName = std::string(name);
  changes_.Mark();
  ApplySelectedLibrary();
}

}  // namespace zm::trainer
