/*
 * Builds the "Your week" pane on the view model. The constructor makes one Card per section the
 * model lists at that moment; each card has a stack holding a plot (when the charts module loads)
 * and a table, plus a legend label, summary and toggle. refresh runs on the model's weekChanged
 * and on a change of look, and fills each card from its section. fill turns a section into a
 * ChartPlot for the module and marks the table stale; fillTable fills a table only once it is
 * shown. Export and delete go through the model, and their callbacks write to status_.
 */
#include "history/views/YourWeekView.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "history/charts/ChartsLibrary.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/AccessibleTraits.h"
#include "ui/controls/ButtonStyles.h"
#include "ui/controls/Buttons.h"

namespace norv::history {
namespace {

using Kind = YourWeekViewModel::SectionKind;

// A plot's height: the design's, or more where its text needs it (larger text, longer words), so
// that Qt Charts shortens no category or title.
int plotHeight(const ChartPlot& plot) {
  // Every measure comes from the plot's font, so larger text gives a taller plot.
  const QFontMetrics metrics(plot.font);
  // The axis under the plot: its labels and its title.
  const int axisUnder = 2 * metrics.lineSpacing() + 16;
  // Horizontal bars list the categories down the side, at two line spacings each. With a line
  // spacing of 15, seven days give 7 * 30 + (2 * 15 + 16) = 256, above the floor of 200.
  if (plot.kind == ChartPlot::Kind::horizontalBars)
    return std::max(200, int(plot.categories.size()) * 2 * metrics.lineSpacing() + axisUnder);
  // The value axis' title stands along the plot's side.
  const int title = plot.valueAxis && !plot.valueTitle.isEmpty() ? metrics.horizontalAdvance(plot.valueTitle) : 0;
  // For vertical bars, the value title's width sets the height. A 150-pixel title with a line
  // spacing of 15 gives 150 + 46 + 16 = 212, so the floor of 220 wins.
  return std::max(220, title + axisUnder + 16);
}

// The kit's colours for a section's series, in the current look.
QColor seriesColor(Kind kind, int role) {
  // The look is read at each call, so a refresh after a change of look picks the other colour of
  // each pair.
  const bool dark = ui::Theme::instance().appearance() == ui::Appearance::Dark;
  const auto pick = [dark](const char* light, const char* darkOne) { return QColor(dark ? darkOne : light); };
  switch (kind) {
    case Kind::focus:
      // Role 0 takes the kit's primary colour and role 1 its own pair; role 2 and any higher role
      // share the last pair.
      return role == 0 ? ui::primaryColor() : role == 1 ? pick("#9db4cf", "#4d6482") : pick("#c9a86a", "#a48646");
    case Kind::breaks: {
      static const char* light[] = {"#2f7d5b", "#6bb38e", "#c9a86a", "#c2574f",
                                    "#8d7bb8", "#5b8fc7", "#7fa8d6", "#a9c4e4"};
      static const char* darkOnes[] = {"#4fae84", "#3f8a67", "#b8954f", "#d9756c",
                                       "#a897d1", "#6fa0d6", "#5b86b8", "#44688f"};
      // Roles wrap every eight entries, so role 9 takes role 1's colour.
      return pick(light[role % 8], darkOnes[role % 8]);
    }
    case Kind::posture:
      return pick("#2f7d5b", "#4fae84");
    case Kind::slouching:
      return pick("#c2574f", "#d9756c");
    case Kind::blocked:
      return ui::primaryColor();
    case Kind::allowances:
      return role == 0 ? ui::primaryColor() : pick("#c9a86a", "#a48646");
    case Kind::curfew: {
      static const char* light[] = {"#2f7d5b", "#5b8fc7", "#c2574f", "#c9a86a"};
      static const char* darkOnes[] = {"#4fae84", "#6fa0d6", "#d9756c", "#b8954f"};
      // Roles wrap every four entries here.
      return pick(light[role % 4], darkOnes[role % 4]);
    }
  }
  // Any kind the switch does not return for falls back to the primary colour.
  return ui::primaryColor();
}

}  // namespace

YourWeekView::YourWeekView(YourWeekViewModel& model, ChartsLibrary& charts, QWidget* parent)
    : QWidget(parent), model_(model), charts_(charts) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(int(ui::Padding::m));

  // The week, and the way between weeks under it (a long date and three buttons do not share a line).
  title_ = panes::textLabel(QString(), 15, QFont::DemiBold);
  title_->setTextFormat(Qt::PlainText);
  title_->setWordWrap(true);
  outer->addWidget(title_);
  auto* header = new QWidget;
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  // The buttons only ask the model to move; the cards are redrawn by refresh, which is connected
  // to weekChanged below.
  previous_ = new ui::SecondaryButton(tr("Earlier week"), [this] { model_.previousWeek(); });
  next_ = new ui::SecondaryButton(tr("Later week"), [this] { model_.nextWeek(); });
  current_ = new ui::SecondaryButton(tr("This week"), [this] { model_.thisWeek(); });
  for (QAbstractButton* button : {previous_, next_, current_}) row->addWidget(button);
  row->addStretch(1);
  outer->addWidget(header);

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::xl));
  // A null module gives every card a table only, with its toggle disabled.
  IChartsModule* module = charts_.module();
  // Cards are made from the sections listed now. refresh later fills only as many as both lists
  // share, so a change in the number of sections adds or drops no card.
  for (const auto& section : model_.sections()) {
    Card card;
    card.title = panes::textLabel(section.title, 13, QFont::DemiBold);
    card.title->setTextFormat(Qt::PlainText);
    card.stack = new QStackedWidget;
    if (module) {
      // Made without a parent; addWidget on the stack gives it one.
      card.chart = module->makeChart(nullptr);
      card.stack->addWidget(card.chart);
      card.legend = new QLabel;
      card.legend->setTextFormat(Qt::RichText);
      card.legend->setWordWrap(true);
      card.legend->setAlignment(Qt::AlignHCenter);
      card.legend->setFont(panes::textFont(11));
      ui::setTextColor(card.legend, ui::foregroundColor());
    }
    card.table = new QTableWidget;
    card.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    card.table->setSelectionBehavior(QAbstractItemView::SelectRows);
    card.table->verticalHeader()->setVisible(false);
    card.table->horizontalHeader()->setStretchLastSection(true);
    card.table->setTabKeyNavigation(false);
    // The table is what the keyboard reaches, so it carries the section's name for assistive
    // tools.
    card.table->setAccessibleName(tr("%1, table").arg(section.title));
    card.stack->addWidget(card.table);
    card.summary = panes::descriptionLabel(QString());
    card.summary->setTextFormat(Qt::PlainText);
    card.summary->setWordWrap(true);
    auto* toggle = new ui::TextButton(module ? tr("Show as table") : tr("Plots cannot be shown"), {});
    toggle->setEnabled(module != nullptr);
    toggle->setCheckable(true);
    card.toggle = toggle;
    // index is cards_.size() before the push_back below, so it is this card's position. The Card
    // itself is looked up at each toggle, because cards_ grows and may move it; its widgets are
    // captured by pointer.
    connect(
        toggle, &QAbstractButton::toggled, this,
        [this, index = cards_.size(), stack = card.stack, table = card.table, chart = card.chart, toggle](bool tables) {
          // Checked means tables. Without a chart the table stands in any state. fillTable returns
          // at once unless the data changed since its last fill.
          if (tables || !chart) fillTable(cards_[index]);
          stack->setCurrentWidget(tables || !chart ? static_cast<QWidget*>(table) : chart);
          showLegend(cards_[index]);
          toggle->setText(tables ? tr("Show as plot") : tr("Show as table"));
        });
    // The stack shows the chart first when one was added, so without one the table must be chosen
    // here.
    if (!module) card.stack->setCurrentWidget(card.table);

    auto* box = new QWidget;
    auto* inner = new QVBoxLayout(box);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(int(ui::Padding::s));
    auto* top = new QHBoxLayout;
    top->addWidget(card.title, 1);
    top->addWidget(toggle);
    inner->addLayout(top);
    inner->addWidget(card.stack);
    if (card.legend) inner->addWidget(card.legend);
    inner->addWidget(card.summary);
    card.box = box;
    column->addWidget(box);
    cards_.push_back(card);
  }

  // Export, delete, keep.
  auto* actions = new QWidget;
  auto* actionRow = new QHBoxLayout(actions);
  actionRow->setContentsMargins(0, 0, 0, 0);
  actionRow->addWidget(new ui::SecondaryButton(tr("Export as CSV…"), [this] { exportHistory(); }));
  actionRow->addWidget(new ui::SecondaryButton(
      tr("Delete history…"), [this] { confirmDelete(); }, ui::SecondaryButtonStyle::Role::destructive));
  actionRow->addStretch(1);
  retention_ = panes::popUp();
  ui::nameDropDown(retention_, tr("Keep history for"));
  for (int days : YourWeekViewModel::retentionChoices())
    retention_->addItem(YourWeekViewModel::retentionText(days), days);
  // activated fires only on the user's choice, so showItem setting the box from the model writes
  // nothing back.
  connect(retention_, &QComboBox::activated, this,
          [this](int index) { model_.setRetentionDays(retention_->itemData(index).toInt()); });
  column->addWidget(actions);
  column->addWidget(panes::controlRow(QString(), tr("Keep history for"), retention_));
  status_ = panes::descriptionLabel(
      tr("Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent."));
  status_->setTextFormat(Qt::PlainText);
  column->addWidget(status_);
  column->addStretch(1);
  outer->addWidget(panes::paneScroll(content, this), 1);

  connect(&model_, &YourWeekViewModel::weekChanged, this, &YourWeekView::refresh);
  connect(&model_, &YourWeekViewModel::retentionChanged, this,
          [this] { panes::showItem(retention_, model_.retentionDays()); });
  panes::showItem(retention_, model_.retentionDays());
  // Colours set on a plot follow the look.
  ui::followAppearance(this, [this] { refresh(); });
  // The connections come first so that whatever the model emits for this call reaches refresh.
  model_.thisWeek();
}

void YourWeekView::showLegend(Card& card) {
  // Shown only when it has text, which fill gives it only with more than one series, and when the
  // plot rather than the table is in view.
  if (card.legend) card.legend->setVisible(!card.legend->text().isEmpty() && card.stack->currentWidget() == card.chart);
}

void YourWeekView::showTables(bool tables) {
  // setChecked emits toggled only on a change, and each card's handler then switches its stack and
  // text.
  for (Card& card : cards_) card.toggle->setChecked(tables);
}

void YourWeekView::refresh() {
  title_->setText(model_.weekTitle());
  previous_->setEnabled(model_.canGoBack());
  next_->setEnabled(model_.canGoForward());
  const auto sections = model_.sections();
  // Cards and sections are paired by position.
  for (std::size_t i = 0; i < cards_.size() && i < sections.size(); ++i) fill(cards_[i], sections[i]);
}

void YourWeekView::fill(Card& card, const YourWeekViewModel::Section& section) {
  card.summary->setText(section.summary);
  // Without a chart, only the summary and the table data below are updated.
  if (card.chart) {
    card.chart->setAccessibleName(section.title);
    card.chart->setAccessibleDescription(section.summary);
    ChartPlot plot;
    plot.kind = section.horizontal ? ChartPlot::Kind::horizontalBars
                : section.stacked  ? ChartPlot::Kind::stackedBars
                                   : ChartPlot::Kind::bars;
    plot.categories = section.categories;
    for (const auto& series : section.series)
      plot.series.push_back({series.name, seriesColor(section.kind, series.role), series.values});
    plot.rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Right to left, the days and hours run from the right.
    if (plot.rightToLeft && !section.horizontal) {
      // In a right-to-left layout, Mon…Sun become Sun…Mon, so Monday is drawn at the right. The
      // values are reversed alike, so each stays with its category.
      std::reverse(plot.categories.begin(), plot.categories.end());
      for (ChartSeries& series : plot.series) std::reverse(series.values.begin(), series.values.end());
    }
    plot.valueTitle = section.valueTitle;
    plot.valueAxis = section.valueAxis;
    // Posture's axis reaches at least 100, since the module takes the larger of top and the
    // values; 0 lets the values alone decide.
    plot.top = section.kind == Kind::posture ? 100 : 0;
    plot.text = ui::foregroundColor();
    plot.grid = ui::borderColor();
    plot.font = panes::textFont(11);
    // Qt's own legend shortens names it cannot fit beside or under the plot: the pane's wraps.
    plot.legend = false;
    // Set before show, from the same font and title the module will draw.
    card.chart->setMinimumHeight(plotHeight(plot));
    QStringList names, entries;
    for (const ChartSeries& series : plot.series) {
      names << series.name;
      // Names are HTML-escaped because the legend is rich text; the nowrap span keeps a swatch
      // with its name when the line wraps.
      entries << QStringLiteral(
                     "<span style=\"white-space:nowrap\"><span style=\"color:%1\">\u25A0</span>&nbsp;%2</span>")
                     .arg(series.color.name(), series.name.toHtmlEscaped());
    }
    // Like the module's own legend, this one appears only with more than one series.
    card.legend->setText(plot.series.size() > 1 ? entries.join(QStringLiteral("&nbsp;&nbsp; ")) : QString());
    // Screen readers get the names as a list in the locale's form, for example "Work, Breaks and
    // Idle".
    card.legend->setAccessibleName(QLocale().createSeparatedList(names));
    ui::setTextColor(card.legend, plot.text);
    showLegend(card);
    // module() returns the pointer cached on the first call and does not load again.
    if (IChartsModule* module = charts_.module()) module->show(card.chart, plot);
  }
  card.columns = section.columns;
  card.rows = section.rows;
  // Only a table in view is filled now; a hidden one waits for its toggle.
  card.tableStale = true;
  card.table->setAccessibleDescription(section.summary);
  if (card.stack->currentWidget() == card.table) fillTable(card);
}

void YourWeekView::fillTable(Card& card) {
  // std::exchange clears the flag and returns its old value, so a second call with no new week
  // does nothing.
  if (!std::exchange(card.tableStale, false)) return;
  card.table->clear();
  card.table->setColumnCount(int(card.columns.size()));
  card.table->setHorizontalHeaderLabels(card.columns);
  card.table->setRowCount(int(card.rows.size()));
  for (int r = 0; r < int(card.rows.size()); ++r)
    for (int c = 0; c < int(card.rows[std::size_t(r)].size()); ++c)
      card.table->setItem(r, c, new QTableWidgetItem(card.rows[std::size_t(r)][c]));
  card.table->resizeColumnsToContents();
  // Tall enough for every row of a week; a longer list scrolls.
  const int rows = std::clamp(card.table->rowCount(), 1, 8);
  // The header, the rows and the frame on both sides give the exact height, so no empty space is
  // left under a short table.
  card.table->setFixedHeight(card.table->horizontalHeader()->sizeHint().height() +
                             rows * card.table->verticalHeader()->defaultSectionSize() + 2 * card.table->frameWidth());
}

void YourWeekView::exportHistory() {
  const QString folder = QFileDialog::getExistingDirectory(this, tr("Export the history to a folder"));
  // An empty folder means the dialog was cancelled.
  if (folder.isEmpty()) return;
  status_->setText(tr("Exporting…"));
  model_.exportTo(folder.toStdString(), [this, folder](std::vector<std::filesystem::path> files) {
    // An empty list of written files is taken as failure.
    status_->setText(files.empty() ? tr("The history could not be written to %1.").arg(folder)
                                   : tr("%n file(s) written to %1.", nullptr, int(files.size())).arg(folder));
  });
}

void YourWeekView::confirmDelete() {
  // Everything, or what is older than one of the ages the history may be kept for.
  QStringList choices{tr("Everything")};
  // ages runs parallel to choices: 0 stands for "Everything", then one age for each listed choice.
  std::vector<int> ages{0};
  for (int days : YourWeekViewModel::retentionChoices()) {
    // Only ages from 1 to 365 days are offered here.
    if (days <= 0 || days > 365) continue;
    choices << tr("What is older than: %1").arg(YourWeekViewModel::retentionText(days));
    ages.push_back(days);
  }
  bool ok = false;
  const QString chosen = QInputDialog::getItem(
      this, tr("Delete history"), tr("What should be deleted? This cannot be undone."), choices, 0, false, &ok);
  if (!ok) return;
  // The chosen text's position in choices picks the matching age.
  const int days = ages[std::size_t(std::max<qsizetype>(0, choices.indexOf(chosen)))];
  // The result arrives through the callback, which only reports it in status_.
  model_.deleteHistory(days, [this](bool deleted) {
    status_->setText(deleted ? tr("The history was deleted.") : tr("The history could not be deleted."));
  });
}

}  // namespace norv::history
