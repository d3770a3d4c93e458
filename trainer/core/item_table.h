#pragma once
// The library's working table: one fixed block of 100,011 signed 32-bit slots holding the item
// times, the order of the current pass and the pass counters at fixed places. Opening a
// library or starting a pass allocates nothing.

#include <array>
#include <cstdint>

namespace zm::trainer {

class ItemTable {
 public:
  static constexpr std::int32_t kSlots = 100011;
  static constexpr std::int32_t kMaxItems = 50000;

  std::int32_t& ItemTimes(std::int32_t item) { return slots_[item]; }
  std::int32_t ItemTimes(std::int32_t item) const { return slots_[item]; }
  std::int32_t& PassOrder(std::int32_t position) { return slots_[kPassOrder + position]; }
  std::int32_t PassOrder(std::int32_t position) const { return slots_[kPassOrder + position]; }
  std::int32_t* PassOrderBegin() { return slots_.data() + kPassOrder; }

  std::int32_t& ItemCount() { return slots_[100001]; }
  std::int32_t ItemCount() const { return slots_[100001]; }
  std::int32_t& PassPos() { return slots_[100003]; }
  std::int32_t PassPos() const { return slots_[100003]; }
  std::int32_t& TailTestItemsCount() { return slots_[100004]; }
  std::int32_t TailTestItemsCount() const { return slots_[100004]; }
  std::int32_t& TailTrainItemsCount() { return slots_[100005]; }
  std::int32_t TailTrainItemsCount() const { return slots_[100005]; }
  std::int32_t& TailRoundsLeft() { return slots_[100006]; }
  std::int32_t TailRoundsLeft() const { return slots_[100006]; }
  std::int32_t& TailTrainMaxTimes() { return slots_[100007]; }
  std::int32_t TailTrainMaxTimes() const { return slots_[100007]; }
  std::int32_t& RoundCount() { return slots_[100008]; }
  std::int32_t RoundCount() const { return slots_[100008]; }
  std::int32_t& HistorySize() { return slots_[100009]; }
  std::int32_t& PassLength() { return slots_[100010]; }
  std::int32_t PassLength() const { return slots_[100010]; }

  // The item presented at a pass position: a pass longer than the library repeats its order.
  std::int32_t ItemAt(std::int32_t passPosition) const {
    return PassOrder(passPosition % ItemCount());
  }

 private:
  static constexpr std::int32_t kPassOrder = 50000;
  std::array<std::int32_t, kSlots> slots_{};
};

}  // namespace zm::trainer
