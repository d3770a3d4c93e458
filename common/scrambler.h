#pragma once
// The on-disk form of every data file of both programs: a keystream XOR on every third byte.
// The generator is re-seeded at the start of every read and every write, so a file's scrambled
// form depends on its own bytes alone and both programs read what either one wrote.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

struct ScramblerState {
  std::int64_t value = 0;  // always within 0 .. 2^32 - 1 once seeded
};

// The one set of constants shared by both programs. Changing any of them makes every existing
// data file unreadable.
inline constexpr std::int32_t kScramblerSeed = 36813;
inline constexpr std::uint32_t kScramblerMultiplier = 69069;
inline constexpr std::uint32_t kScramblerIncrement = 1;
inline constexpr std::int32_t kScramblerDrawBound = 255;
inline constexpr std::int32_t kScramblerKeyOffset = 1;

void SeedScrambler(ScramblerState& state, std::int32_t seed);
// Advances the state one step and returns a draw in 0 .. bound - 1 (bound itself only in the
// single state 2^32 - 1).
std::int32_t ScramblerDraw(ScramblerState& state, std::int32_t bound);
std::uint8_t ScrambleByte(ScramblerState& state, std::uint8_t byte);

// Scrambles (or, since XOR is its own inverse, unscrambles) a whole text in place, with the key
// bytes of a freshly seeded generator. They come from the process's shared key stream, drawn
// once, so `state` is only seeded, like every operation's state, and not stepped through.
void ScrambleText(ScramblerState& state, std::string& bytes);

// The whole plain text of the file, however long, or nothing when it cannot be opened. Callers
// that take the text as NUL-terminated use it up to its first NUL.
std::optional<std::string> ReadScrambled(ScramblerState& state, const std::filesystem::path& path);

// Writes the scrambled form of `text` up to its first NUL, atomically: on any failure the file
// already at `path` stays as it was, and false is returned.
bool WriteScrambled(ScramblerState& state, const std::filesystem::path& path,
                    std::string_view text);

}  // namespace zm
