#include "common/scrambler.h"

#include "common/atomic_file.h"
#include "common/key_stream.h"

namespace zm {
namespace {
constexpr std::uint64_t kModulus = std::uint64_t{1} << 32;
// 1 / (2^32 - 1) in extended precision; the product is rounded to double before scaling, so
// every build computes the same draws.
constexpr long double kInverseMax = 1.0L / 4294967295.0L;
}  // namespace

void SeedScrambler(ScramblerState& state, std::int32_t seed) { state.value = seed; }

std::int32_t ScramblerDraw(ScramblerState& state, std::int32_t bound) {
  const std::uint64_t next =
      (static_cast<std::uint64_t>(state.value) * kScramblerMultiplier + kScramblerIncrement) %
      kModulus;
  state.value = static_cast<std::int64_t>(next);
  const double q = static_cast<double>(static_cast<long double>(next) * kInverseMax);
  return static_cast<std::int32_t>(bound * q);
}

std::uint8_t ScrambleByte(ScramblerState& state, std::uint8_t byte) {
  const auto key = static_cast<std::uint8_t>(
      (ScramblerDraw(state, kScramblerDrawBound) + kScramblerKeyOffset) & 0xFF);
  return static_cast<std::uint8_t>(byte ^ key);
}

void ScrambleText(ScramblerState& state, std::string& bytes) {
  SeedScrambler(state, kScramblerSeed);
  SharedKeyStream().Apply(bytes.data(), bytes.size());
}

std::optional<std::string> ReadScrambled(ScramblerState& state, const std::filesystem::path& path) {
  SeedScrambler(state, kScramblerSeed);
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  ScrambleText(state, *bytes);
  return bytes;
}

bool WriteScrambled(ScramblerState& state, const std::filesystem::path& path,
                    std::string_view text) {
  std::string bytes(text.substr(0, text.find('\0')));
  ScrambleText(state, bytes);
  return WriteFileAtomically(path, bytes);
}

}  // namespace zm
