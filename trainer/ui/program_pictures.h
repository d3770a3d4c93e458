#pragma once
// The windows' pictures live in the program folder's images/. A missing picture is no error:
// its place shows a plain colour instead.

#include <QColor>
#include <QString>
#include <filesystem>

class QLabel;

namespace zm::trainer {

// Shows programFolder/images/<name> in `label`, scaled to the label's size, or fills the label
// with `fallback` when the picture cannot be read.
void ShowProgramPicture(QLabel* label, const std::filesystem::path& programFolder,
                        const QString& name, const QColor& fallback);

}  // namespace zm::trainer
