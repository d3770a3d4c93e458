#pragma once
// The pictures of both programs, drawn with Qt's painter in the calm colours of the windows
// (main window #5684C9, main panel #E6E7E8, splash teal #008080). A QGuiApplication must exist.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/zmdata/roots_table.h"

namespace zm::data {

struct PictureSize {
  std::string fileName;
  int width;
  int height;
};

// Every picture with its size. item_background.png has the item panel's size (401 × 224) and
// setup_background.png the settings panel's (402 × 300): the window lays them out so.
const std::vector<PictureSize>& PictureSizes();

// Draws every picture into imagesDir; throws DataError when one cannot be written.
// keytable1.png shows each key's roots; keytable2.png lists each key's roots with their codes;
// each has an @2x twin drawn at twice its size for the full-screen layouts.
void DrawPictures(const std::filesystem::path& imagesDir, const RootsTable& roots);

// A key's entries on keytable2.png, "root code" each, in lines no wider than `width` as
// `widthOf` measures them: a line breaks only between entries, never between a root and its code.
QString KeepEntriesWhole(const QStringList& entries,
                         const std::function<int(const QString&)>& widthOf, int width);

}  // namespace zm::data
