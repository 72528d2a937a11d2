#pragma once

// The "Your week" pane's model (no widgets): the week shown, read through the history's query
// layer off the GUI thread, and what each section says: its plot's figures, its numbers in words
// and its table. Moving between weeks, exporting and deleting go through the history store.

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <vector>

#include "core/time/Clock.h"
#include "history/WeekSummary.h"

namespace norv::history {

class HistoryStore;

class YourWeekViewModel final : public QObject {
  Q_OBJECT
 public:
  enum class SectionKind { focus, breaks, posture, slouching, blocked, allowances, curfew };
  struct Series {
    QString name;
    // What the series stands for, for its colour.
    int role = 0;
    std::vector<double> values;
  };
  struct Section {
    SectionKind kind;
    QString title;
    // The plot: its categories, its series, whether they stack, lie across, and its value axis.
    QStringList categories;
    std::vector<Series> series;
    bool stacked = false;
    bool horizontal = false;
    QString valueTitle;
    // Whether the value axis says anything (the curfew's evenings are one each).
    bool valueAxis = true;
    // Its numbers in words, for a screen reader and under the plot.
    QString summary;
    // The same numbers as a table.
    QStringList columns;
    std::vector<QStringList> rows;
  };
  // The choices of "Keep history for", in days (0: for ever).
  static const std::vector<int>& retentionChoices();

  YourWeekViewModel(HistoryStore& store, const core::IClock& clock, QObject* parent = nullptr);

  // The week that holds `day`, read now; weekChanged() when it is there.
  void showWeekOf(QDate day);
  void thisWeek();
  void previousWeek();
  void nextWeek();
  bool canGoBack() const;
  bool canGoForward() const;
  bool isLoading() const { return loading_; }

  QDate firstDay() const { return week_.firstDay; }
  QString weekTitle() const;
  const WeekSummary& week() const { return week_; }
  std::vector<Section> sections() const;

  // One CSV file per kind of event into `folder`; `done` says which were written.
  void exportTo(const std::filesystem::path& folder, std::function<void(std::vector<std::filesystem::path>)> done);
  // Everything, or what is older than `days`; the week is read again after.
  void deleteHistory(int days, std::function<void(bool)> done);
  int retentionDays() const { return retentionDays_; }
  void setRetentionDays(int days);
  static QString retentionText(int days);
  static QString durationText(std::int64_t seconds);

 signals:
  void weekChanged();
  void retentionChanged();

 private:
  void load(QDate firstDay);
  QDate today() const;

  HistoryStore& store_;
  const core::IClock& clock_;
  WeekSummary week_;
  bool loading_ = false;
  // A later read wins over one still on its way.
  quint64 reads_ = 0;
  int retentionDays_ = 365;
};

}  // namespace norv::history
