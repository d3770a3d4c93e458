#pragma once
// Traditional Chinese text as simplified Chinese writes it, by OpenCC's "t2s" conversion
// (Debian's libopencc, Apache-2.0): its dictionaries of phrases and characters settle the
// characters with several simplified forms by the word they stand in (乾淨 干净, 乾隆 乾隆;
// 裏面 and 裡面 both 里面).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zm::data {

class SimplifiedChinese {
 public:
  // Throws DataError naming the package when OpenCC's configuration cannot be loaded.
  SimplifiedChinese();
  ~SimplifiedChinese();
  SimplifiedChinese(const SimplifiedChinese&) = delete;
  SimplifiedChinese& operator=(const SimplifiedChinese&) = delete;

  std::string Convert(std::string_view traditional) const;
  // Many texts at once: one call into OpenCC instead of one per text. No text may hold a line
  // break.
  std::vector<std::string> ConvertEach(const std::vector<std::string>& traditional) const;

 private:
  struct Converter;
  std::unique_ptr<Converter> converter_;
};

}  // namespace zm::data
