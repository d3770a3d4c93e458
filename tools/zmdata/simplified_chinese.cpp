/*
 * Wraps an OpenCC converter behind a private type, so that users of the class do not need OpenCC's
 * header. The constructor loads the configuration once, and both conversion methods then use that
 * one converter.
 */
#include "tools/zmdata/simplified_chinese.h"

#include <exception>
#include <opencc/SimpleConverter.hpp>

#include "common/text_lines.h"
#include "tools/zmdata/debian_table.h"

namespace zm::data {

// Made in place: a SimpleConverter copied would share, and free twice, what it loaded.
struct SimplifiedChinese::Converter {
  Converter() : t2s("t2s.json") {}
  opencc::SimpleConverter t2s;
};

SimplifiedChinese::SimplifiedChinese() {
  try {
    converter_ = std::make_unique<Converter>();
  } catch (const std::exception& e) {
    throw DataError(std::string("cannot load OpenCC's t2s conversion (it comes from Debian's "
                                "package libopencc-data; ./run.sh installs it): ") +
                    e.what());
  }
}

// Defaulted here rather than in the header, because unique_ptr can delete a Converter only where
// the type is complete.
SimplifiedChinese::~SimplifiedChinese() = default;

std::string SimplifiedChinese::Convert(std::string_view traditional) const {
  return converter_->t2s.Convert(traditional.data(), traditional.size());
}

std::vector<std::string> SimplifiedChinese::ConvertEach(
    const std::vector<std::string>& traditional) const {
  std::string joined;
  for (const std::string& t : traditional) joined += t + '\n';
  std::vector<std::string> simplified;
  simplified.reserve(traditional.size());
  ForEachLine(Convert(joined), [&](std::string_view line) { simplified.emplace_back(line); });
  // Results are matched to texts by position alone, so a differing count would pair them wrongly.
  // A text holding a line break, such as "a\nb", would come back as two.
  if (simplified.size() != traditional.size())
    throw DataError("OpenCC's t2s conversion changed the number of texts");
  return simplified;
}

}  // namespace zm::data
