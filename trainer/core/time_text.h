#pragma once
#include <cstdint>
#include <string>

namespace zm::trainer {

// A duration as "hh:mm:ss", shown like a time of day: the hours wrap after 24.
std::string ClockText(std::int64_t ms);

}  // namespace zm::trainer
