#include "trainer/core/drill_pass.h"

#include <algorithm>
#include <numeric>

#include "trainer/core/document_attributes.h"

namespace zm::trainer {
namespace {

// An item's right or wrong count; a missing one is added as "0", an unreadable one counts 0.
std::int32_t ItemCounter(pugi::xml_node item, const char* name) {
  if (!item.attribute(name)) {
    SetAttribute(item, name, "0");
    return 0;
  }
  return OptionalInt(item, name).value_or(0);
}

// Short codes are typed faster, so their times are scaled down to compare with full codes.
float CodeLengthWeight(std::size_t captionLength) {
  switch (captionLength) {
    case 2:
      return 0.7f;
    case 3:
      return 0.5f;
    case 4:
      return 0.3f;
    default:
      return 1.0f;
  }
}

}  // namespace

DrillPass::DrillPass() {
  // Until a library is opened, a training cycle would run five rounds.
  items_.TailTrainMaxTimes() = 5;
  items_.HistorySize() = 10;
  itemNodes_.reserve(ItemTable::kMaxItems);
}

pugi::xml_node DrillPass::ItemAt(std::int32_t passPosition) const {
  return itemNodes_[static_cast<std::size_t>(items_.ItemAt(passPosition))];
}

bool DrillPass::LoadItems(pugi::xml_node definition) {
  // The table and the item list change together, so a damaged item never leaves the count
  // pointing past the items.
  items_.ItemCount() = 0;
  itemNodes_.clear();
  bool oversized = false;
  for (pugi::xml_node item = definition.first_child(); item; item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    if (itemNodes_.size() == static_cast<std::size_t>(ItemTable::kMaxItems)) {
      oversized = true;
      break;
    }
    itemNodes_.push_back(item);
  }
  for (std::size_t i = 0; i < itemNodes_.size(); ++i) {
    // A stored time is at most a failure's mark, which reads back as 50000; a damaged one
    // outside that range would sort the item wrongly or overflow.
    const std::int64_t time =
        std::clamp<std::int64_t>(std::int64_t{RequiredHex(itemNodes_[i], "t")} * 10, 0, 50000);
    items_.ItemTimes(static_cast<std::int32_t>(i)) = static_cast<std::int32_t>(time);
  }
  items_.ItemCount() = static_cast<std::int32_t>(itemNodes_.size());
  return !oversized;
}

void DrillPass::ReadRounds(pugi::xml_node record) {
  items_.RoundCount() = RequiredInt(record, "RoundCount");
  items_.TailTrainMaxTimes() = RequiredInt(record, "TailTrainMaxTimes");
  items_.TailRoundsLeft() = 0;
}

void DrillPass::WriteCounters(pugi::xml_node record) const {
  SetAttribute(record, "RoundCount", items_.RoundCount());
  SetAttribute(record, "TailTrainItemsCount", items_.TailTrainItemsCount());
  SetAttribute(record, "TailTestItemsCount", items_.TailTestItemsCount());
  SetAttribute(record, "TailTrainMaxTimes", items_.TailTrainMaxTimes());
}

void DrillPass::SetTrainSize(std::int32_t items) { items_.TailTrainItemsCount() = items; }
void DrillPass::SetTestSize(std::int32_t items) { items_.TailTestItemsCount() = items; }
void DrillPass::SetRoundsPerCycle(std::int32_t rounds) { items_.TailTrainMaxTimes() = rounds; }
void DrillPass::RestartCycle() { items_.TailRoundsLeft() = items_.TailTrainMaxTimes(); }

void DrillPass::RenewCycleIfUsedUp() {
  if (items_.TailRoundsLeft() == 0) RestartCycle();
}

void DrillPass::Begin(PassMode mode) {
  mode_ = mode;
  items_.PassPos() = 0;
  if (mode == PassMode::Test) items_.TailRoundsLeft() = 0;
}

void DrillPass::Order(std::int32_t length, bool shuffle, RandomSource& random) {
  const std::int32_t count = items_.ItemCount();
  std::int32_t* order = items_.PassOrderBegin();
  std::iota(order, order + count, 0);
  // The sizes come from the document: a damaged one must neither run a pass that never ends
  // nor exhaust memory laying out its test text.
  const std::int32_t passLength = std::clamp(length, 1, LongestPass);
  items_.PassLength() = passLength;

  // The slowest first; equal times keep their index order. Only the first `selected`
  // positions are ever presented, so the order of the rest does not matter.
  const std::int32_t selected = std::min(count, passLength);
  if (selected > 0) {
    std::partial_sort(order, order + selected, order + count,
                      [this](std::int32_t a, std::int32_t b) {
                        const std::int32_t ta = items_.ItemTimes(a);
                        const std::int32_t tb = items_.ItemTimes(b);
                        return ta > tb || (ta == tb && a < b);
                      });
  }
  // A pass longer than the library draws its swap partners from the whole table.
  if (!shuffle) return;
  for (std::int32_t d = 0; d < selected; ++d) {
    const std::int32_t j = (d + random.Below(passLength - d)) % count;
    std::swap(order[d], order[j]);
  }
}

void DrillPass::Rewind() { items_.PassPos() = -1; }

pugi::xml_node DrillPass::Advance() { return ItemAt(++items_.PassPos()); }

void DrillPass::Present(std::int32_t chars, std::int64_t nowMs) {
  const pugi::xml_node item = ItemAt(items_.PassPos());
  itemChars_ = chars;
  right_ = ItemCounter(item, "r");
  wrong_ = ItemCounter(item, "w");
  clean_ = true;
  hinted_ = false;
  startMs_ = nowMs;
}

std::optional<std::int32_t> DrillPass::Fail() {
  if (!clean_) return std::nullopt;
  clean_ = false;
  return SaturatingAdd(wrong_, 1);
}

std::optional<std::int32_t> DrillPass::CountRight() {
  if (!clean_) return std::nullopt;
  return SaturatingAdd(right_, 1);
}

std::optional<std::int32_t> DrillPass::StoreTime(std::int64_t elapsedMs, std::size_t codeLength) {
  const std::int32_t passPos = items_.PassPos();
  std::int32_t& time = items_.ItemTimes(items_.ItemAt(passPos));
  if (!clean_) {
    time = FailMark;
  } else if (elapsedMs < AnswerTimeLimitMs) {
    if (time >= 50000) --time;
    // A second presentation in the same pass is never timed again.
    if (time < 50000 && passPos < items_.ItemCount()) {
      time =
          static_cast<std::int32_t>(static_cast<float>(elapsedMs) * CodeLengthWeight(codeLength));
    }
  } else {
    return std::nullopt;
  }
  return time;
}

bool DrillPass::EndRound() {
  SaturatingAdd(items_.RoundCount(), 1);
  return mode_ == PassMode::Training && SaturatingAdd(items_.TailRoundsLeft(), -1) == 0;
}

}  // namespace zm::trainer
