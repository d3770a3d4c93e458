/*
 * Finds child elements and turns attribute text into numbers and back. The Required readers fetch
 * the text, parse it as a whole and throw an error on failure, while the optional reader returns
 * nothing instead. The number setter formats its value and hands it to the text setter, so both
 * replace or append in the same way.
 */
#include "trainer/core/document_attributes.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "trainer/core/document_error.h"
#include "trainer/core/texts.h"

namespace zm::trainer {
namespace {

[[noreturn]] void ThrowDamaged(const std::string& reason, pugi::xml_node element,
                               const char* name) {
  throw DocumentError(reason + element.name() + "/" + name);
}

// from_chars accepts a minus sign but no plus sign, leading blank or 0x prefix, and reports values
// beyond 32 bits through ec. It stops quietly at the first foreign character, so only the check of
// ptr against end rejects a text such as 12x.
std::optional<std::int32_t> ParseNumber(std::string_view text, int base) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

pugi::xml_node FindChildByName(pugi::xml_node element, std::string_view name) {
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && name == child.name()) return child;
  }
  return {};
}

pugi::xml_node FindChildByAttribute(pugi::xml_node element, std::string_view elementName,
                                    std::string_view attributeName, std::string_view value) {
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || elementName != child.name()) continue;
    for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute()) {
      if (attributeName == a.name()) {
        if (value == a.value()) return child;
        // The first attribute of that name settles it; the search moves on to the next child.
        break;
      }
    }
  }
  return {};
}

// The returned view points into the document's own memory, so use or copy it before the attribute
// is changed or removed.
std::string_view RequiredText(pugi::xml_node element, const char* name) {
  const pugi::xml_attribute a = element.attribute(name);
  if (!a) ThrowDamaged(Texts().MissingAttribute, element, name);
  return a.value();
}

std::int32_t RequiredInt(pugi::xml_node element, const char* name) {
  const auto value = ParseNumber(RequiredText(element, name), 10);
  if (!value) ThrowDamaged(Texts().NotANumber, element, name);
  return *value;
}

// The text BB8 gives 3000. The result is signed, so anything above 7fffffff counts as not a
// number.
std::int32_t RequiredHex(pugi::xml_node element, const char* name) {
  const auto value = ParseNumber(RequiredText(element, name), 16);
  if (!value) ThrowDamaged(Texts().NotANumber, element, name);
  return *value;
}

std::optional<std::int32_t> OptionalInt(pugi::xml_node element, const char* name) {
  const pugi::xml_attribute a = element.attribute(name);
  if (!a) return std::nullopt;
  return ParseNumber(a.value(), 10);
}

void SetAttribute(pugi::xml_node element, const char* name, std::string_view value) {
  pugi::xml_attribute a = element.attribute(name);
  if (!a) a = element.append_attribute(name);
  // The length is passed along because a string_view need not end in a null character.
  a.set_value(value.data(), value.size());
}

void SetAttribute(pugi::xml_node element, const char* name, std::int32_t value) {
  SetAttribute(element, name, DecimalText(value));
}

// The sum is formed in 64 bits and clamped before narrowing: 2147483647 plus 5 stays 2147483647.
std::int32_t& SaturatingAdd(std::int32_t& counter, std::int64_t amount) {
  counter = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      std::int64_t{counter} + amount, std::numeric_limits<std::int32_t>::min(),
      std::numeric_limits<std::int32_t>::max()));
  return counter;
}

// The longest result, -2147483648, takes 11 characters, so the buffer always suffices and ec needs
// no check. to_chars writes no terminating null, hence the explicit end.
std::string DecimalText(std::int32_t value) {
  char buffer[16];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

std::string LowerHexText(std::uint32_t value) {
  char buffer[16];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
  return std::string(buffer, end);
}

std::string UpperHexText(std::uint32_t value) {
  std::string text = LowerHexText(value);
  for (char& c : text) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace zm::trainer
