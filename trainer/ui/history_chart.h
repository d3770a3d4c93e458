#pragma once
// The test history curve: one point per test for the average speed, the score and the
// keystroke speed (times ten), 12 units apart, on a flat chart with its legend at the bottom.

#include <QChartView>
#include <QFont>
#include <vector>

#include "trainer/core/main_view.h"

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace zm::trainer {

class PanelScale;

class HistoryChart : public QChartView {
 public:
  explicit HistoryChart(QWidget* parent);

  // Shows the three series; the keystroke series is drawn only when `keySpeedShown`.
  void ShowSeries(const std::vector<ChartPoint>& speed, const std::vector<ChartPoint>& score,
                  const std::vector<ChartPoint>& keySpeed, bool keySpeedShown);

  QLineSeries* Series1 = nullptr;  // average speed
  QLineSeries* Series2 = nullptr;  // score
  QLineSeries* Series3 = nullptr;  // keystroke speed × 10

  // The bottom axis numbers the tests: 1 at the first point, 12 units apart.
  QCategoryAxis* AxisX() const { return axisX_; }

  // The chart's title, legend and axis faces, which are no widgets' own, at the panels' scale.
  void ScaleFaces(const PanelScale& scale);

 private:
  void LabelTests(int tests);

  QCategoryAxis* axisX_ = nullptr;
  QValueAxis* axisY_ = nullptr;
  // The designed faces: title, legend, axis labels, axis titles.
  QFont designedFaces_[4];
  // What the chart shows now, so that an unchanged history is not drawn again.
  std::vector<ChartPoint> shown_[3];
  bool keySpeedShown_ = true;
};

}  // namespace zm::trainer
