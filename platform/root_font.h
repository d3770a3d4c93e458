#pragma once
// The root font: the face "DUDA" (duda.ttf in the program folder, made by the build) draws the
// root shapes Unicode lacks, at code points of the user-defined area U+E000..U+E765, and the
// root glyphs 宋体 lacks. Text panes that may show roots give the characters of the root range
// that face and everything else the designed 宋体.

#include <QString>
#include <filesystem>

class QTextDocument;
class QTextEdit;

namespace zm {

inline const QString kRootFace = QStringLiteral("DUDA");
inline const QString kSongFace = QStringLiteral("宋体");

// UTF-16 values drawn with the root face. The range holds the surrogates, so every character
// beyond the basic plane asks the root face first, which draws the roots 宋体 lacks there
// (𠕁 𱏹 …); what the root face lacks falls back to 宋体.
inline constexpr char16_t kRootFirst = 0xAAA2;
inline constexpr char16_t kRootLast = 0xFF00;
inline constexpr bool IsRootCharacter(char16_t unit) {
  return unit >= kRootFirst && unit <= kRootLast;
}

// Makes programFolder/duda.ttf available to this program and the last substitute of 宋体, so
// that a root glyph of the basic plane that 宋体 lacks (㐄 㠯) is drawn by it too. A missing or
// unusable file is fine: root characters then fall back to whatever face has them. Returns
// whether the face was added.
bool RegisterRootFont(const std::filesystem::path& programFolder);

// The whole text in 宋体, then every root character in the root face. Sizes and colours stay.
void ApplyRootFont(QTextDocument& document);
void ApplyRootFont(QTextEdit& pane);

}  // namespace zm
