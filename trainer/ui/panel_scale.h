#pragma once
// The full-screen layouts show the main panel and the panels that take its place larger, in
// proportion: each of their widgets keeps its designed geometry (in its parent's designed
// pixels) and its designed face, and shows both times one factor. The window layout shows
// them as designed, at the factor 1.

#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace zm::trainer {

class PanelScale {
 public:
  // The factor for a window of the given size: the panel takes the share of it that it takes
  // of the designed 968 × 577 window, so the blue field still frames it and the clock keeps its
  // corner; never smaller than designed.
  static double FullScreenFactor(QSize window);

  double Factor() const { return factor_; }
  int Px(int designed) const;
  QRect Rect(const QRect& designed) const;
  QFont Font(const QFont& designed) const;

  // Stores the designed geometry or face and shows it at the present factor.
  void Place(QWidget* widget, const QRect& designed) const;
  void Move(QWidget* widget, const QPoint& designed) const;
  void SetFont(QWidget* widget, const QFont& designed) const;
  static QRect Designed(const QWidget* widget);

  // Shows `panels` at a new factor: each panel takes its designed size (where it stands is the
  // window's business), and every widget in it its designed geometry and face, scaled.
  void Apply(double factor, const std::vector<QWidget*>& panels);

 private:
  double factor_ = 1.0;
};

}  // namespace zm::trainer
