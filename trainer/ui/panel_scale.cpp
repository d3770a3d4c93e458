#include "trainer/ui/panel_scale.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zm::trainer {
namespace {

constexpr char kDesignedGeometry[] = "designedGeometry";
constexpr char kDesignedFont[] = "designedFont";
constexpr double kDesignedWindowWidth = 968;
constexpr double kDesignedWindowHeight = 577;

}  // namespace

double PanelScale::FullScreenFactor(QSize window) {
  return std::max(1.0, std::min(window.width() / kDesignedWindowWidth,
                                window.height() / kDesignedWindowHeight));
}

int PanelScale::Px(int designed) const { return static_cast<int>(std::lround(designed * factor_)); }

QRect PanelScale::Rect(const QRect& designed) const {
  // Edges are scaled, not sizes, so that widgets that meet as designed still meet.
  const int left = Px(designed.x());
  const int top = Px(designed.y());
  return QRect(left, top, Px(designed.x() + designed.width()) - left,
               Px(designed.y() + designed.height()) - top);
}

QFont PanelScale::Font(const QFont& designed) const {
  QFont font = designed;
  if (designed.pixelSize() > 0) {
    font.setPixelSize(std::max(1, Px(designed.pixelSize())));
  } else if (designed.pointSizeF() > 0) {
    font.setPointSizeF(designed.pointSizeF() * factor_);
  }
  return font;
}

void PanelScale::Place(QWidget* widget, const QRect& designed) const {
  widget->setProperty(kDesignedGeometry, designed);
  widget->setGeometry(Rect(designed));
}

void PanelScale::Move(QWidget* widget, const QPoint& designed) const {
  QRect geometry = Designed(widget);
  geometry.moveTopLeft(designed);
  Place(widget, geometry);
}

void PanelScale::SetFont(QWidget* widget, const QFont& designed) const {
  widget->setProperty(kDesignedFont, designed);
  widget->setFont(Font(designed));
}

QRect PanelScale::Designed(const QWidget* widget) {
  const QVariant designed = widget->property(kDesignedGeometry);
  return designed.isValid() ? designed.toRect() : widget->geometry();
}

void PanelScale::Apply(double factor, const std::vector<QWidget*>& panels) {
  factor_ = factor;
  for (QWidget* panel : panels) {
    // Resizing and new faces make some widgets drop helpers of theirs (a tab bar's scroll
    // buttons): only the widgets still there are visited.
    std::vector<QPointer<QWidget>> widgets{panel};
    for (QWidget* widget : panel->findChildren<QWidget*>()) widgets.emplace_back(widget);
    panel->resize(Rect(Designed(panel)).size());
    for (const QPointer<QWidget>& widget : widgets) {
      if (widget.isNull() || widget == panel) continue;
      const QVariant geometry = widget->property(kDesignedGeometry);
      if (geometry.isValid()) widget->setGeometry(Rect(geometry.toRect()));
    }
    for (const QPointer<QWidget>& widget : widgets) {
      if (widget.isNull()) continue;
      const QVariant font = widget->property(kDesignedFont);
      if (font.isValid()) widget->setFont(Font(font.value<QFont>()));
    }
  }
}

}  // namespace zm::trainer
