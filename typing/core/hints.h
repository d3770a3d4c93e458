#pragma once
// 词提示: the ideal's codes over the coming text, from wherever the learner stands. In fading
// mode an item's hint is withdrawn once the learner has typed it at its ideal cost and fast a
// set number of times.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "typing/core/ideal.h"

namespace zm::typing {

enum class HintMode { Off, On, Fading };

struct Hint {
  std::size_t begin = 0;  // characters [begin, end) of the text
  std::size_t end = 0;
  std::string code;    // the letters (or the one key)
  char selection = 0;  // ' ', a digit, or 0
  int keys = 0;
  bool oneKey = false;
};

class HintFading {
 public:
  static constexpr int kDefaultTimes = 3;
  static constexpr std::int64_t kDefaultMsPerKey = 300;  // fast: 击键 3.3 or better on the item

  // Counts one typing of `item`: at its ideal cost within the time a fast learner takes.
  void Record(std::string_view item, int keysSpent, int idealKeys, std::int64_t ms);
  bool Withdrawn(std::string_view item) const;
  int TimesOf(std::string_view item) const;

  int times = kDefaultTimes;
  std::int64_t msPerKey = kDefaultMsPerKey;

 private:
  std::unordered_map<std::string, int> fastTypings_;
};

// The hints of up to `maxItems` items from character `pos` on, following the ideal's cheapest
// way on from there. Withdrawn items (fading mode) are left out; none at all when off.
std::vector<Hint> HintsFrom(const Ideal& ideal, const PracticeText& text, std::size_t pos,
                            std::size_t maxItems, HintMode mode, const HintFading& fading);

}  // namespace zm::typing
