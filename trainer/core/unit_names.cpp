#include "trainer/core/unit_names.h"

#include "common/cp936_text.h"
#include "trainer/core/texts.h"

namespace zm::trainer {

std::size_t FindIdeographicSpace(std::string_view name, std::size_t fromChar) {
  const std::string& space = Texts().IdeographicSpace;
  std::size_t index = 0;
  for (std::size_t pos = 0; pos < name.size(); ++index) {
    const std::size_t len = Cp936CharLength(name, pos);
    if (index >= fromChar && name.substr(pos, len) == space) return pos;
    pos += len;
  }
  return std::string_view::npos;
}

std::string_view WithoutLastCharacter(std::string_view name) {
  std::size_t last = 0;
  for (std::size_t pos = 0; pos < name.size(); pos += Cp936CharLength(name, pos)) last = pos;
  return name.substr(0, last);
}

}  // namespace zm::trainer
