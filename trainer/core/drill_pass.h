#pragma once
// The drill's pass over the open library: its items with their times and counters, the order
// in which a pass presents them, and the item on show, clean or failed, with its timing.

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "trainer/core/item_table.h"
#include "trainer/core/trainer_clock.h"

namespace zm::trainer {

enum class PassMode { Training, Test };

class DrillPass {
 public:
  // The time stored for an item answered right only after a failure or a hint: above every
  // measurable time, so the item heads the next selection, and three clean answers from a
  // real time again (50002, 50001, 50000, then timed).
  static constexpr std::int32_t FailMark = 50002;
  // Answers that took this long or longer are accepted but not timed.
  static constexpr std::int64_t AnswerTimeLimitMs = 20000;
  // A pass of more presentations than the item table has places only ever exhausts memory.
  static constexpr std::int32_t LongestPass = 50000;

  DrillPass();
  DrillPass(const DrillPass&) = delete;
  DrillPass& operator=(const DrillPass&) = delete;

  const ItemTable& Items() const { return items_; }
  PassMode Mode() const { return mode_; }
  bool Testing() const { return mode_ == PassMode::Test; }
  // The item on show has been answered neither wrong nor with a hint.
  bool Clean() const { return clean_; }
  // A hint was shown for the item on show.
  bool Hinted() const { return hinted_; }
  // Whether pass starts list their items, with the times they were chosen by.
  bool ListShown() const { return listShown_; }
  // Characters the item on show counts for the speed figures.
  std::int32_t ItemChars() const { return itemChars_; }
  pugi::xml_node ItemAt(std::int32_t passPosition) const;

  // A library opens: its items and their stored times. False when it holds more items than
  // the table and the rest were left out.
  bool LoadItems(pugi::xml_node definition);
  // The unit record's rounds; a training cycle starts afresh.
  void ReadRounds(pugi::xml_node record);
  // The record keeps the pass sizes and rounds for the next start.
  void WriteCounters(pugi::xml_node record) const;
  void SetTrainSize(std::int32_t items);
  void SetTestSize(std::int32_t items);
  void SetRoundsPerCycle(std::int32_t rounds);
  // The settings changed: the cycle under way runs all its rounds again.
  void RestartCycle();
  // Training begins: a cycle whose rounds are used up starts again.
  void RenewCycleIfUsedUp();

  // Training or a test begins; a test ends the training cycle.
  void Begin(PassMode mode);
  // The pass's order: `length` presentations (clamped to 1..LongestPass) of the slowest items,
  // equal times in index order, shuffled unless `shuffle` is false.
  void Order(std::int32_t length, bool shuffle, RandomSource& random);
  // Before the first position: nothing is presented until Advance.
  void Rewind();
  // The next position; returns its item.
  pugi::xml_node Advance();
  // The item at the current position is on show, clean, timed from `nowMs`.
  void Present(std::int32_t chars, std::int64_t nowMs);
  std::int64_t ElapsedMs(std::int64_t nowMs) const { return nowMs - startMs_; }
  // Time spent elsewhere (the lookup box) is no answering time.
  void RestartTiming(std::int64_t nowMs) { startMs_ = nowMs; }
  // A wrong answer or a hint: on the item's first failure in this presentation, its wrong
  // answers with this one, to be stored; nothing on later ones.
  std::optional<std::int32_t> Fail();
  void NoteHint() { hinted_ = true; }
  // A right answer: its right answers with this one when the item was answered clean.
  std::optional<std::int32_t> CountRight();
  // A right answer's time after `elapsedMs`, weighted by the length of the code shown: the
  // item's new stored time, or nothing when the answer was too slow to time.
  std::optional<std::int32_t> StoreTime(std::int64_t elapsedMs, std::size_t codeLength);
  // The last position was answered: true when it ended a training cycle's last round.
  bool EndRound();
  void ToggleList() { listShown_ = !listShown_; }

 private:
  ItemTable items_;
  std::vector<pugi::xml_node> itemNodes_;  // the open library's items, by index
  PassMode mode_ = PassMode::Training;
  bool clean_ = false;
  bool hinted_ = false;
  std::int64_t startMs_ = 0;  // monotonic
  std::int32_t right_ = 0;
  std::int32_t wrong_ = 0;
  std::int32_t itemChars_ = 0;
  bool listShown_ = false;
};

}  // namespace zm::trainer
