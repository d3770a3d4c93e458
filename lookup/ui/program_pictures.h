#pragma once
// codepeek's pictures live in images/ beside the program. A picture that is missing is never
// an error: the window shows a plain colour and the icon is drawn.

#include <QIcon>
#include <QPixmap>
#include <filesystem>

namespace zm {

// images/<name> of the program folder, or a null pixmap.
QPixmap LoadPicture(const std::filesystem::path& programFolder, const char* name);

// images/codepeek.png, or a drawn one: 郑 in white on the title strip's blue.
QIcon ProgramIcon(const std::filesystem::path& programFolder);

}  // namespace zm
