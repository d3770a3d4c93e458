/*
 * Keeps the library panel's buttons and group titles as UTF-8 literals and hands them out in code
 * page 936. Both lists are built on first use and live until the program ends, so callers may hold
 * the references. A button is known by its position in the table, which the lookup returns and the
 * panel code indexes with; moving a row renumbers buttons.
 */
#include "trainer/core/library_buttons.h"

#include "common/cp936_text.h"

namespace zm::trainer {
namespace {

struct ButtonSource {
  const char* caption;
  // Tags 1 and 2 switch the help to the root font, and 10 to 16 drop its wide border. Rows may
  // share a tag, so it can't identify a button.
  std::int32_t tag;
  const char* helpKey;
  std::int32_t group;
};

// The coding-rule word units end in an ideographic space, which tells them apart from the
// vocabulary units of the same words.
constexpr ButtonSource kButtons[] = {
    {"笔画", 0, "笔画", 0},
    {"第一主根", 1, "第一主根", 0},
    {"第二主根", 2, "第二主根", 0},
    {"副根", 3, "副根", 0},
    {"一基根字", 10, "一基根字规则", 1},
    {"二基根字", 11, "二基根字规则", 1},
    {"三基根字", 12, "三基根字规则", 1},
    {"四基根字", 13, "多基根字规则", 1},
    {"多基根字", 13, "多基根字规则", 1},
    {"二字词　", 14, "二字词规则", 1},
    {"三字词　", 15, "三字词规则", 1},
    {"多字词　", 16, "多字词规则", 1},
    {"一级简码", 17, "一级简码", 2},
    {"二级简码-字", 18, "二级简码字", 2},
    {"三级简码字一", 19, "三级简码", 2},
    {"三级简码字二", 19, "三级简码", 2},
    {"标准码单字一", 20, "标准码单字", 2},
    {"标准码单字二", 21, "标准码单字", 2},
    {"二级简码-词", 22, "二级简码词", 3},
    {"二字词", 24, "词汇单元", 3},
    {"三字词", 25, "词汇单元", 3},
    {"四字词", 26, "词汇单元", 3},
    {"多字词", 26, "词汇单元", 3},
    {"第一二主根", 27, "组合单元", 4},
    {"全部字根", 27, "组合单元", 4},
    {"一二级简码字", 28, "组合单元", 4},
    {"一二级简码字词", 29, "组合单元", 4},
    {"常用字一", 30, "高频字", 5},
    {"常用字二", 31, "高频字", 5},
    {"１７４２冠军字", 32, "提速单元", 5},
    {"常用构词字编码", 32, "高频词", 5},
    {"常用词一", 33, "高频词", 5},
    {"常用词二", 34, "高频词", 5},
    {"核心常用字词", 34, "高频词", 5},
};

}  // namespace

const std::vector<LibraryGroup>& LibraryGroups() {
  static const std::vector<LibraryGroup> groups = {
      {Utf8ToCp936("字根单元"), 0}, {Utf8ToCp936("编码规则单元"), 0}, {Utf8ToCp936("单字单元"), 0},
      {Utf8ToCp936("词汇单元"), 1}, {Utf8ToCp936("组合单元"), 1},     {Utf8ToCp936("提速单元"), 1},
  };
  return groups;
}

const std::vector<LibraryButton>& LibraryButtons() {
  static const std::vector<LibraryButton> buttons = [] {
    std::vector<LibraryButton> list;
    for (const ButtonSource& b : kButtons) {
      list.push_back({Utf8ToCp936(b.caption), b.tag, Utf8ToCp936(b.helpKey), b.group});
    }
    return list;
  }();
  return buttons;
}

std::int32_t FindLibraryButton(std::string_view caption) {
  const auto& buttons = LibraryButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].caption == caption) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace zm::trainer
