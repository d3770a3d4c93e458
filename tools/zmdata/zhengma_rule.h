#pragma once
// How Zhengma forms a single character's full code from its roots. Every root has a code of
// one letter (its 大码) or two (大码 + 小码); a few roots that are characters of their own
// (巴 yia, 由 kia) keep the third letter they are typed with wherever a code has room for it.
// Taken in writing order:
//   two roots:            a1 b1 a2 b2   (all letters of both roots, at most four)
//   three roots:          a1 b1 a2 a3 when the first root has a 小码, else a1 a2 a3 b3
//                         (the first four of a1 b1 a2 a3 b3)
//   four roots or more:   a1 b1 a(n-1) an when the first root has a 小码, else a1 a2 a(n-1) an
//                         (the head of the character, then the 大码 of its last two roots:
//                         得 彳日一寸 oiad, 稳 禾⺈彐心 mfxw, 缩 纟宀亻一白 zwan), which is how the
//                         table codes them; "the first three roots and the last", which some
//                         teach, gives a code of the table only where both read the same
// a, b being a root's 大码 and 小码; a letter a root does not have is simply not there. A
// result of only two letters is filled up with "vv". A character that is a single root is
// typed as the root's code, filled up with "a" (木 f → fa, 亻 n → naaa).

#include <string>
#include <string_view>
#include <vector>

namespace zm::data {

// The full code of a character made of two or more roots with these codes.
std::string CodeFromRootCodes(const std::vector<std::string>& rootCodes);

// Whether `code` is how a character that is the single root `rootCode` is typed.
bool IsSingleRootCode(std::string_view rootCode, std::string_view code);

}  // namespace zm::data
