#pragma once
// The root font: root glyphs live in the Private Use Area and beyond, and only the face "DUDA"
// (duda.ttf in the program folder) draws them. Text panes that may show roots give those
// characters that face and everything else the designed 宋体.

#include <QString>
#include <filesystem>

class QTextDocument;
class QTextEdit;

namespace zm {

inline const QString kRootFace = QStringLiteral("DUDA");
inline const QString kSongFace = QStringLiteral("宋体");

// UTF-16 values drawn with the root face. The surrogates inside that range are halves of
// characters beyond the basic plane, which the root face never holds.
inline constexpr char16_t kRootFirst = 0xAAA2;
inline constexpr char16_t kRootLast = 0xFF00;
inline constexpr bool IsRootCharacter(char16_t unit) {
  return unit >= kRootFirst && unit <= kRootLast && !(unit >= 0xD800 && unit <= 0xDFFF);
}

// Makes programFolder/duda.ttf available to this program. A missing or unusable file is fine:
// root characters then fall back to whatever face has them. Returns whether the face was added.
bool RegisterRootFont(const std::filesystem::path& programFolder);

// The whole text in 宋体, then every root character in the root face. Sizes and colours stay.
void ApplyRootFont(QTextDocument& document);
void ApplyRootFont(QTextEdit& pane);

}  // namespace zm
