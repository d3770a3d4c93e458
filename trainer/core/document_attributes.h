#pragma once
// Reading and writing the attributes of the learner's document. Every value is text in code
// page 936; numbers are decimal, except the item time `t`, which is hexadecimal.

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace zm::trainer {

// The first child element named `name`, or a null node.
pugi::xml_node FindChildByName(pugi::xml_node element, std::string_view name);
// The first child element named `elementName` whose attribute `attributeName` equals `value`
// byte for byte; a child that lacks the attribute does not match.
pugi::xml_node FindChildByAttribute(pugi::xml_node element, std::string_view elementName,
                                    std::string_view attributeName, std::string_view value);

// Required attributes: a missing attribute, or a number that does not parse, throws a
// DocumentError naming the element and the attribute.
std::string_view RequiredText(pugi::xml_node element, const char* name);
std::int32_t RequiredInt(pugi::xml_node element, const char* name);
std::int32_t RequiredHex(pugi::xml_node element, const char* name);  // either letter case

// An optional decimal attribute: none when missing or not a number.
std::optional<std::int32_t> OptionalInt(pugi::xml_node element, const char* name);

// Sets an attribute, appending it after the element's other attributes when it is new.
void SetAttribute(pugi::xml_node element, const char* name, std::string_view value);
void SetAttribute(pugi::xml_node element, const char* name, std::int32_t value);

// Counts and times read from the document hold whatever a damaged file gives them, so adding
// to one stops at the ends of the 32-bit range instead of overflowing. Returns the counter.
std::int32_t& SaturatingAdd(std::int32_t& counter, std::int64_t amount);

// The decimal text of a number, and its hexadecimal text in small ("%x") or capital letters.
std::string DecimalText(std::int32_t value);
std::string LowerHexText(std::uint32_t value);
std::string UpperHexText(std::uint32_t value);

}  // namespace zm::trainer
