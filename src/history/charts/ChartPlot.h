#pragma once

// A plot as the "Your week" pane describes it, in plain Qt values: the charts module (Qt Charts,
// loaded when the pane is first shown) draws it. Colours and type come from the pane, in the kit's
// look; the module knows nothing of Norv.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace norv::history {

struct ChartSeries {
  QString name;
  QColor color;
  std::vector<double> values;  // one per category
};

struct ChartPlot {
  enum class Kind { bars, stackedBars, horizontalBars };
  Kind kind = Kind::bars;
  QStringList categories;
  std::vector<ChartSeries> series;
  // The value axis: its title and its top (0: from the values).
  QString valueTitle;
  double top = 0;
  bool valueAxis = true;
  // The page's text, grid and font.
  QColor text;
  QColor grid;
  QFont font;
  bool legend = true;
  // Right to left: the value axis stands on the right, or runs from the right under horizontal
  // bars. The categories come in the order they are drawn from the left.
  bool rightToLeft = false;
};

// What the module offers; its one entry point gives it for the interface's version.
class IChartsModule {
 public:
  static constexpr int kInterfaceVersion = 2;
  static constexpr const char* kEntryPoint = "norv_history_charts";
  using EntryPoint = IChartsModule* (*)(int version);

  virtual ~IChartsModule() = default;
  // A widget that draws the plot; `show` again replaces what it draws.
  virtual QWidget* makeChart(QWidget* parent) = 0;
  virtual void show(QWidget* chart, const ChartPlot& plot) = 0;
};

}  // namespace norv::history
