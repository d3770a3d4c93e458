#include "typing/core/key_characters.h"

#include <array>
#include <string>

namespace zm::typing {
namespace {

// Sign keys and the Chinese punctuation they give (code page 936 bytes), the usual layout of
// Chinese input methods; the first listed for a key is what the key types by default.
struct SignKey {
  char key;
  const char* character;
};
constexpr std::array<SignKey, 24> kSignKeys{{
    {',', "\xA3\xAC"},   // ，
    {'.', "\xA1\xA3"},   // 。
    {'\\', "\xA1\xA2"},  // 、
    {';', "\xA3\xBB"},   // ；
    {':', "\xA3\xBA"},   // ：
    {'?', "\xA3\xBF"},   // ？
    {'!', "\xA3\xA1"},   // ！
    {'"', "\xA1\xB0"},   // “
    {'"', "\xA1\xB1"},   // ”
    {'\'', "\xA1\xAE"},  // ‘
    {'\'', "\xA1\xAF"},  // ’
    {'(', "\xA3\xA8"},   // （
    {')', "\xA3\xA9"},   // ）
    {'<', "\xA1\xB6"},   // 《
    {'>', "\xA1\xB7"},   // 》
    {'[', "\xA1\xBE"},   // 【
    {']', "\xA1\xBF"},   // 】
    {'^', "\xA1\xAD"},   // …
    {'_', "\xA1\xAA"},   // —
    {'`', "\xA1\xA4"},   // ·
    {'~', "\xA1\xAB"},   // ～
    {'$', "\xA3\xA4"},   // ￥
    {'{', "\xA1\xB8"},   // 「
    {'}', "\xA1\xB9"},   // 」
}};

}  // namespace

bool IsWhitespace(std::string_view c) {
  if (c.size() == 1) return static_cast<unsigned char>(c[0]) <= 0x20 || c[0] == 0x7F;
  return c == "\xA1\xA1" || c == "\x81\x30\x84\x32";  // the ideographic space, U+00A0
}

char KeyOfCharacter(std::string_view c) {
  if (c.size() == 1) {
    const unsigned char b = static_cast<unsigned char>(c[0]);
    return b > 0x20 && b < 0x7F ? static_cast<char>(b) : 0;
  }
  for (const SignKey& s : kSignKeys) {
    if (c == s.character) return s.key;
  }
  if (c.size() != 2) return 0;
  const unsigned char lead = static_cast<unsigned char>(c[0]);
  const unsigned char trail = static_cast<unsigned char>(c[1]);
  // The full-width forms of ASCII (row A3) are typed with their ASCII key.
  if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) return static_cast<char>(trail - 0x80);
  if (lead == 0xA1 && trail >= 0xA2 && trail <= 0xFE) return kSymbolKey;
  return 0;
}

std::string_view CharacterOfKey(char key) {
  for (const SignKey& s : kSignKeys) {
    if (s.key == key) return s.character;
  }
  static const std::array<std::string, 128> kAscii = [] {
    std::array<std::string, 128> a;
    for (int i = 0; i < 128; ++i)
      a[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>(i));
    return a;
  }();
  const auto k = static_cast<unsigned char>(key);
  return k < 128 ? std::string_view(kAscii[k]) : std::string_view();
}

bool KeyTypes(char key, std::string_view c) { return key != 0 && KeyOfCharacter(c) == key; }

}  // namespace zm::typing
