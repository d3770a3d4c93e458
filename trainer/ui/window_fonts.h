#pragma once
// Faces as the windows were designed with them; the designed names (宋体, 隶书, Arial) are
// mapped to installed faces once at start.

#include <QFont>
#include <QString>

namespace zm::trainer {

inline QFont PixelFace(const QString& family, int pixelSize) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  return font;
}

inline QFont PointFace(const QString& family, int pointSize) {
  QFont font(family);
  font.setPointSize(pointSize);
  return font;
}

}  // namespace zm::trainer
