#include "platform/root_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace zm {
namespace {

QTextCharFormat FaceFormat(const QStringList& faces) {
  QTextCharFormat format;
  // Both properties, so a face set earlier through either one is replaced, not left first.
  format.setFontFamilies(faces);
  format.setProperty(QTextFormat::FontFamily, faces.front());
  return format;
}

}  // namespace

bool RegisterRootFont(const std::filesystem::path& programFolder) {
  const std::filesystem::path file = programFolder / "duda.ttf";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  if (QFontDatabase::addApplicationFont(QString::fromStdString(file.string())) < 0) return false;
  QFont::insertSubstitution(kSongFace, kRootFace);
  return true;
}

void ApplyRootFont(QTextDocument& document) {
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.mergeCharFormat(FaceFormat({kSongFace}));
  const QTextCharFormat root = FaceFormat({kRootFace, kSongFace});
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    for (qsizetype i = 0; i < text.size();) {
      if (!IsRootCharacter(text[i].unicode())) {
        ++i;
        continue;
      }
      qsizetype end = i + 1;
      while (end < text.size() && IsRootCharacter(text[end].unicode())) ++end;
      cursor.setPosition(block.position() + static_cast<int>(i));
      cursor.setPosition(block.position() + static_cast<int>(end), QTextCursor::KeepAnchor);
      cursor.mergeCharFormat(root);
      i = end;
    }
  }
  cursor.endEditBlock();
}

void ApplyRootFont(QTextEdit& pane) { ApplyRootFont(*pane.document()); }

}  // namespace zm
