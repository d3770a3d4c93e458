/*
 * Builds a character's code by counting its roots and taking letters from each; fewer than two
 * roots give an empty string, the single root being tested separately.
 */
#include "tools/zmdata/zhengma_rule.h"

namespace zm::data {
namespace {

std::string BigCode(const std::string& code) { return code.substr(0, 1); }

}  // namespace

std::string CodeFromRootCodes(const std::vector<std::string>& c) {
  std::string code;
  if (c.size() == 2) {
    code = (c[0] + c[1]).substr(0, 4);
  } else if (c.size() == 3) {
    code = c[0].size() > 1 ? c[0].substr(0, 2) + BigCode(c[1]) + BigCode(c[2])
                           : c[0] + BigCode(c[1]) + c[2].substr(0, 2);
  } else if (c.size() >= 4) {
    code = (c[0].size() > 1 ? c[0].substr(0, 2) : BigCode(c[0]) + BigCode(c[1])) +
           BigCode(c[c.size() - 2]) + BigCode(c.back());
  }
  if (code.size() == 2) code += "vv";
  return code;
}

bool IsSingleRootCode(std::string_view rootCode, std::string_view code) {
  if (code.substr(0, rootCode.size()) != rootCode) return false;
  // For root f, fa passes and fb fails; a code with nothing after the root's letters passes too.
  return code.find_first_not_of('a', rootCode.size()) == std::string_view::npos;
}

}  // namespace zm::data
