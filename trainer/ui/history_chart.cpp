#include "trainer/ui/history_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "trainer/ui/panel_scale.h"
#include "trainer/ui/window_fonts.h"

namespace zm::trainer {
namespace {

enum class Mark { Square, Triangle, Cross };

// A point mark `size` pixels wide in the series colour.
QImage MarkImage(Mark mark, int size, const QColor& colour) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(colour);
  painter.setBrush(colour);
  const int last = size - 1;
  switch (mark) {
    case Mark::Square:
      painter.fillRect(image.rect(), colour);
      break;
    case Mark::Triangle: {
      const QPoint corners[] = {{last / 2, 0}, {last, last}, {0, last}};
      painter.drawPolygon(corners, 3);
      break;
    }
    case Mark::Cross:
      painter.drawLine(0, 0, last, last);
      painter.drawLine(0, last, last, 0);
      break;
  }
  return image;
}

QLineSeries* AddSeries(QChart* chart, const QString& title, const QColor& colour, Mark mark,
                       int markSize) {
  auto* series = new QLineSeries(chart);
  series->setName(title);
  series->setColor(colour);
  series->setLightMarker(MarkImage(mark, markSize, colour));
  series->setMarkerSize(markSize);
  chart->addSeries(series);
  return series;
}

void Fill(QLineSeries* series, const std::vector<ChartPoint>& points) {
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const ChartPoint& p : points) list.append(QPointF(p.x, p.y));
  series->replace(list);
}

}  // namespace

// The view is made with its chart: a chart handed over later by setChart would leave the view's
// own first chart behind, never deleted.
HistoryChart::HistoryChart(QWidget* parent) : QChartView(new QChart(), parent) {
  setObjectName("Chart");
  setRenderHint(QPainter::Antialiasing);
  QChart* chart = this->chart();
  chart->setTitle(QStringLiteral("《青禾学苑》：平均速度 / 测试成绩 曲线"));
  chart->setTitleFont(PixelFace(QStringLiteral("宋体"), 16));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  // Marks as designed: half-widths of 2, 2 and 3 pixels.
  Series1 = AddSeries(chart, QStringLiteral("平均速度"), Qt::red, Mark::Square, 5);
  Series2 = AddSeries(chart, QStringLiteral("测试成绩"), QColor(51, 227, 64), Mark::Triangle, 5);
  Series3 = AddSeries(chart, QStringLiteral("平均击键速度(放大10倍)"), Qt::blue, Mark::Cross, 7);

  // The tests in the order taken, numbered from the first one the curve shows.
  axisX_ = new QCategoryAxis(chart);
  axisX_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axisX_->setTitleText(QStringLiteral("测试次序"));
  axisX_->setGridLineVisible(false);
  axisY_ = new QValueAxis(chart);
  axisY_->setTitleText(QStringLiteral("速度/成绩"));
  axisY_->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(axisX_, Qt::AlignBottom);
  chart->addAxis(axisY_, Qt::AlignLeft);
  for (QLineSeries* series : {Series1, Series2, Series3}) {
    series->attachAxis(axisX_);
    series->attachAxis(axisY_);
  }
  axisX_->setRange(-6, 18);
  axisY_->setRange(0, 100);
  LabelTests(0);
  designedFaces_[0] = chart->titleFont();
  designedFaces_[1] = chart->legend()->font();
  designedFaces_[2] = axisY_->labelsFont();
  designedFaces_[3] = axisY_->titleFont();
}

void HistoryChart::ScaleFaces(const PanelScale& scale) {
  chart()->setTitleFont(scale.Font(designedFaces_[0]));
  chart()->legend()->setFont(scale.Font(designedFaces_[1]));
  for (QAbstractAxis* axis :
       {static_cast<QAbstractAxis*>(axisX_), static_cast<QAbstractAxis*>(axisY_)}) {
    axis->setLabelsFont(scale.Font(designedFaces_[2]));
    axis->setTitleFont(scale.Font(designedFaces_[3]));
  }
}

void HistoryChart::LabelTests(int tests) {
  for (const QString& label : axisX_->categoriesLabels()) axisX_->remove(label);
  // Without a number to show, the axis would lay its title out in the chart's corner.
  axisX_->setVisible(tests > 0);
  axisX_->setStartValue(-6);
  // At most about fifteen numbers, so that they never run into each other.
  const int step = std::max(1, (tests + 14) / 15);
  for (int k = 0; k < tests; k += step) axisX_->append(QString::number(k + 1), 12.0 * k);
}

void HistoryChart::ShowSeries(const std::vector<ChartPoint>& speed,
                              const std::vector<ChartPoint>& score,
                              const std::vector<ChartPoint>& keySpeed, bool keySpeedShown) {
  if (shown_[0] == speed && shown_[1] == score && shown_[2] == keySpeed &&
      keySpeedShown_ == keySpeedShown)
    return;
  shown_[0] = speed;
  shown_[1] = score;
  shown_[2] = keySpeed;
  keySpeedShown_ = keySpeedShown;
  Fill(Series1, speed);
  Fill(Series2, score);
  Fill(Series3, keySpeed);
  Series3->setVisible(keySpeedShown);

  double lastX = 12;
  double low = 0;
  double high = 100;
  for (const auto* points : {&speed, &score, &keySpeed}) {
    for (const ChartPoint& p : *points) {
      lastX = std::max(lastX, p.x);
      low = std::min(low, p.y);
      high = std::max(high, p.y);
    }
  }
  // Half a step of room on either side, so the first and last marks show whole.
  axisX_->setRange(-6, lastX + 6);
  LabelTests(static_cast<int>(std::max({speed.size(), score.size(), keySpeed.size()})));
  axisY_->setRange(low, high);
  axisY_->applyNiceNumbers();
}

}  // namespace zm::trainer
