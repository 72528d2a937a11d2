#pragma once

// The "Your week" pane: the week's title and the way to earlier weeks, a card per section with its
// plot (Qt Charts, through the charts module), its numbers in words and a table the keyboard
// reaches, then export, delete and how long the history is kept.

#include <QWidget>

#include <vector>

#include "history/YourWeekViewModel.h"

class QLabel;
class QComboBox;
class QStackedWidget;
class QTableWidget;
class QAbstractButton;

namespace norv::history {

class ChartsLibrary;

class YourWeekView final : public QWidget {
  Q_OBJECT
 public:
  // `charts` may fail to load: the tables stand in for the plots then.
  YourWeekView(YourWeekViewModel& model, ChartsLibrary& charts, QWidget* parent = nullptr);

  QLabel* weekTitle() const { return title_; }
  QAbstractButton* previousButton() const { return previous_; }
  QAbstractButton* nextButton() const { return next_; }
  // Per section: its card, plot (null without the module), summary, table and its toggle.
  struct Card {
    QWidget* box = nullptr;
    QLabel* title = nullptr;
    QWidget* chart = nullptr;
    // The plot's series by colour, under it; wraps where the names do not share one line.
    QLabel* legend = nullptr;
    QLabel* summary = nullptr;
    QTableWidget* table = nullptr;
    QStackedWidget* stack = nullptr;
    QAbstractButton* toggle = nullptr;
    // The table is filled when it shows: a week's change fills only what is seen.
    std::vector<QStringList> rows;
    QStringList columns;
    bool tableStale = true;
  };
  const std::vector<Card>& cards() const { return cards_; }
  // Shows every section's table (true) or its plot.
  void showTables(bool tables);

 private:
  void refresh();
  void fill(Card& card, const YourWeekViewModel::Section& section);
  void fillTable(Card& card);
  void showLegend(Card& card);
  void exportHistory();
  void confirmDelete();

  YourWeekViewModel& model_;
  ChartsLibrary& charts_;
  QLabel* title_ = nullptr;
  QAbstractButton* previous_ = nullptr;
  QAbstractButton* next_ = nullptr;
  QAbstractButton* current_ = nullptr;
  QComboBox* retention_ = nullptr;
  QLabel* status_ = nullptr;
  std::vector<Card> cards_;
};

}  // namespace norv::history
