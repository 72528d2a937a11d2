#pragma once

// A week of the history as the "Your week" pane shows it: seven local days from the week's first
// (Monday or the locale's first day), with last week beside for the focused time.

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "history/HistoryEvents.h"

namespace norv::history {

// How the breaks of a day went, as the plot stacks them.
enum class BreakBar { taken, natural, endedEarly, skipped, delayed, waitedDoNotDisturb, waitedFullScreen, waitedCall };
inline constexpr std::array kAllBreakBars{BreakBar::taken,
                                          BreakBar::natural,
                                          BreakBar::endedEarly,
                                          BreakBar::skipped,
                                          BreakBar::delayed,
                                          BreakBar::waitedDoNotDisturb,
                                          BreakBar::waitedFullScreen,
                                          BreakBar::waitedCall};

struct DayFigures {
  QDate day;
  std::int64_t focusedSeconds = 0;
  std::int64_t inUseSeconds = 0;
  // The same weekday a week before.
  std::int64_t lastWeekFocusedSeconds = 0;
  std::array<int, kAllBreakBars.size()> breaks{};
  int postureMinutes = 0;
  int uprightMinutes = 0;
  int postureAlerts = 0;
  int strictWindows = 0;
  std::optional<CurfewOutcome> curfew;
};

struct NamedCount {
  QString name;
  int count = 0;
};

// One site's allowance over the week.
struct AllowanceWeek {
  QString site;
  std::int64_t limitSeconds = 0;
  // Per day of the week; none where nothing was counted.
  std::array<std::optional<std::int64_t>, 7> usedSeconds{};
};

struct WeekSummary {
  QDate firstDay;
  std::array<DayFigures, 7> days{};
  // When slouching began, by the hour of the day, over the week.
  std::array<int, 24> slouchStartsByHour{};
  std::vector<NamedCount> blockedSites;
  std::vector<NamedCount> blockedApplications;
  std::vector<AllowanceWeek> allowances;
  // The first day anything was recorded; none when the history is empty.
  std::optional<QDate> firstRecordedDay;
  // The database could not be read.
  bool unavailable = false;

  bool hasAnything() const;
};

// The week's first day that holds `day`, for a week starting on `firstDayOfWeek`.
QDate weekStartOf(QDate day, Qt::DayOfWeek firstDayOfWeek);

}  // namespace norv::history
