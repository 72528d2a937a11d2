// The history's charts module: Qt Charts, loaded by the app when the "Your week" pane is first
// shown, so an app that never shows it maps none of it.

#include <QGraphicsLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

#include "history/charts/ChartPlot.h"

namespace norv::history {
namespace {

QAbstractBarSeries* seriesOf(ChartPlot::Kind kind) {
  switch (kind) {
    case ChartPlot::Kind::stackedBars:
      return new QStackedBarSeries;
    case ChartPlot::Kind::horizontalBars:
      return new QHorizontalBarSeries;
    case ChartPlot::Kind::bars:
      break;
  }
  return new QBarSeries;
}

double topOf(const ChartPlot& plot) {
  double top = plot.top;
  std::vector<double> stacked(std::size_t(plot.categories.size()), 0.0);
  for (const ChartSeries& s : plot.series)
    for (std::size_t i = 0; i < s.values.size(); ++i) {
      if (i < stacked.size()) stacked[i] += s.values[i];
      top = std::max(top, s.values[i]);
    }
  if (plot.kind == ChartPlot::Kind::stackedBars)
    for (double total : stacked) top = std::max(top, total);
  return top;
}

void styleValues(QValueAxis* values, const ChartPlot&, double top) {
  values->setRange(0, top > 0 ? top : 1);
  values->applyNiceNumbers();
  // Qt Charts takes the room of "..." beside the axis' title out of the labels' width: labels of one
  // digit left a title too little and it was shortened (Japanese, Chinese). Whole numbers go to 10 at
  // least, so that their labels are two digits wide.
  if (values->max() >= 5 && values->max() < 10) {
    values->setRange(0, 10);
    values->setTickCount(6);  // steps of 2
  }
  values->setLabelFormat(values->max() >= 5 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
}

// The same series (kind, names, number of categories) with new values and colours; false when the
// plot must be built anew.
bool updateInPlace(QChart* chart, const ChartPlot& plot) {
  const auto all = chart->series();
  if (all.size() != 1) return false;
  auto* series = qobject_cast<QAbstractBarSeries*>(all.first());
  const auto type = plot.kind == ChartPlot::Kind::stackedBars      ? QAbstractSeries::SeriesTypeStackedBar
                    : plot.kind == ChartPlot::Kind::horizontalBars ? QAbstractSeries::SeriesTypeHorizontalBar
                                                                   : QAbstractSeries::SeriesTypeBar;
  if (!series || series->type() != type || series->count() != int(plot.series.size())) return false;
  auto* categories = qobject_cast<QBarCategoryAxis*>(
      chart->axes(plot.kind == ChartPlot::Kind::horizontalBars ? Qt::Vertical : Qt::Horizontal).value(0));
  auto* values = qobject_cast<QValueAxis*>(
      chart->axes(plot.kind == ChartPlot::Kind::horizontalBars ? Qt::Horizontal : Qt::Vertical).value(0));
  if (!categories || !values || categories->count() != plot.categories.size()) return false;
  if (values->isReverse() != (plot.rightToLeft && plot.kind == ChartPlot::Kind::horizontalBars)) return false;
  const auto sets = series->barSets();
  for (int i = 0; i < sets.size(); ++i) {
    const ChartSeries& s = plot.series[std::size_t(i)];
    if (sets[i]->label() != s.name || sets[i]->count() != int(s.values.size())) return false;
  }
  for (int i = 0; i < sets.size(); ++i) {
    const ChartSeries& s = plot.series[std::size_t(i)];
    sets[i]->setColor(s.color);
    sets[i]->setBorderColor(s.color);
    // Only the values that changed: each change lays the plot out again.
    for (int j = 0; j < int(s.values.size()); ++j)
      if (sets[i]->at(j) != s.values[std::size_t(j)]) sets[i]->replace(j, s.values[std::size_t(j)]);
  }
  if (categories->categories() != plot.categories) categories->setCategories(plot.categories);
  styleValues(values, plot, topOf(plot));
  for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(categories), static_cast<QAbstractAxis*>(values)}) {
    axis->setLabelsColor(plot.text);
    axis->setTitleBrush(plot.text);
    axis->setLinePenColor(plot.grid);
    axis->setGridLineColor(plot.grid);
  }
  chart->legend()->setLabelColor(plot.text);
  return true;
}

class ChartsModule final : public IChartsModule {
 public:
  QWidget* makeChart(QWidget* parent) override {
    auto* view = new QChartView(new QChart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setStyleSheet(QStringLiteral("background: transparent"));
    view->chart()->setBackgroundVisible(false);
    view->chart()->setMargins(QMargins(0, 0, 0, 0));
    view->chart()->layout()->setContentsMargins(0, 0, 0, 0);
    // The pane reads the numbers out and offers a table: the plot itself takes no focus.
    view->setFocusPolicy(Qt::NoFocus);
    view->viewport()->setFocusPolicy(Qt::NoFocus);
    return view;
  }

  void show(QWidget* widget, const ChartPlot& plot) override {
    auto* view = qobject_cast<QChartView*>(widget);
    if (!view) return;
    QChart* chart = view->chart();
    // Another week of the same plot: its bars take the new values, nothing is built again.
    if (updateInPlace(chart, plot)) return;
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
      chart->removeAxis(axis);
      delete axis;
    }
    QAbstractBarSeries* series = seriesOf(plot.kind);
    double top = plot.top;
    std::vector<double> stacked(std::size_t(plot.categories.size()), 0.0);
    for (const ChartSeries& s : plot.series) {
      auto* set = new QBarSet(s.name);
      set->setColor(s.color);
      set->setBorderColor(s.color);
      for (std::size_t i = 0; i < s.values.size(); ++i) {
        *set << s.values[i];
        if (i < stacked.size()) stacked[i] += s.values[i];
        top = std::max(top, s.values[i]);
      }
      series->append(set);
    }
    if (plot.kind == ChartPlot::Kind::stackedBars)
      for (double total : stacked) top = std::max(top, total);
    chart->addSeries(series);

    auto* categories = new QBarCategoryAxis;
    categories->append(plot.categories);
    auto* values = new QValueAxis;
    values->setTitleText(plot.valueTitle);
    const bool horizontal = plot.kind == ChartPlot::Kind::horizontalBars;
    // Qt Charts does not mirror a plot: right to left, the side axis stands on the right and values
    // along the bottom run from the right (the plot lists days from the right already).
    const Qt::Alignment side = plot.rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    chart->addAxis(categories, horizontal ? side : Qt::AlignBottom);
    chart->addAxis(values, horizontal ? Qt::AlignBottom : side);
    values->setReverse(horizontal && plot.rightToLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
    styleValues(values, plot, top);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(categories), static_cast<QAbstractAxis*>(values)}) {
      axis->setLabelsColor(plot.text);
      axis->setLabelsFont(plot.font);
      axis->setTitleBrush(plot.text);
      axis->setTitleFont(plot.font);
      axis->setLinePenColor(plot.grid);
      axis->setGridLineColor(plot.grid);
    }
    categories->setGridLineVisible(false);
    values->setLabelsVisible(plot.valueAxis);
    values->setGridLineVisible(plot.valueAxis);
    if (!plot.valueAxis) values->setTitleText(QString());
    chart->legend()->setVisible(plot.legend && plot.series.size() > 1);
    chart->legend()->setLabelColor(plot.text);
    chart->legend()->setFont(plot.font);
    // Many series' names do not share one line under the plot: they stand beside it.
    chart->legend()->setAlignment(plot.series.size() > 3 ? Qt::AlignRight : Qt::AlignBottom);
  }
};

}  // namespace
}  // namespace norv::history

extern "C" __attribute__((visibility("default"))) norv::history::IChartsModule* norv_history_charts(int version) {
  static norv::history::ChartsModule module;
  return version == norv::history::IChartsModule::kInterfaceVersion ? &module : nullptr;
}
