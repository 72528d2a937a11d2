/*
 * Builds what the "Your week" pane shows from one WeekSummary held in week_. Reads go to the
 * history database through the store's read(), off the GUI thread, and come back through a
 * callback tied to this object. load() fills week_, and a counter makes only the newest read
 * count. sections() rebuilds every plot series, summary sentence and table row from week_ on each
 * call, so nothing else needs refreshing when weekChanged() fires. Export and delete flush the
 * store's batch before they touch the database, and a delete reads the shown week again.
 */
#include "history/YourWeekViewModel.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <numeric>

#include "history/HistoryDatabase.h"
#include "history/HistoryQueries.h"
#include "history/HistoryStore.h"

namespace norv::history {
namespace {

// Fractional hours for the plot's value axis: 5400 s gives 1.5.
double hours(std::int64_t seconds) { return double(seconds) / 3600.0; }

// Short weekday names label the plot categories; the long names head the table rows.
QString dayName(QDate day) { return QLocale().dayName(day.dayOfWeek(), QLocale::ShortFormat); }
QString longDayName(QDate day) { return QLocale().dayName(day.dayOfWeek(), QLocale::LongFormat); }

// A list of parts as one sentence: its full stop, unless its last word ends in one ("Min.").
QString sentence(const QStringList& parts, const QString& separator) {
  QString text = parts.join(separator);
  if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
  return text;
}

// These names serve as both series names and table column headers, so a plot legend and its table
// always agree.
QString breakBarName(BreakBar bar) {
  switch (bar) {
    case BreakBar::taken:
      return YourWeekViewModel::tr("Taken");
    case BreakBar::natural:
      return YourWeekViewModel::tr("Away from the computer");
    case BreakBar::endedEarly:
      return YourWeekViewModel::tr("Ended early");
    case BreakBar::skipped:
      return YourWeekViewModel::tr("Skipped");
    case BreakBar::delayed:
      return YourWeekViewModel::tr("Delayed");
    case BreakBar::waitedDoNotDisturb:
      return YourWeekViewModel::tr("Waited for Do Not Disturb");
    case BreakBar::waitedFullScreen:
      return YourWeekViewModel::tr("Waited for a full-screen window");
    case BreakBar::waitedCall:
      // A program using the camera or the microphone: a call, most of the time.
      return YourWeekViewModel::tr("Waited for a call");
  }
  return {};
}

// An empty outcome means no curfew event was recorded for that evening, not that the curfew was
// kept.
QString curfewName(std::optional<CurfewOutcome> outcome) {
  if (!outcome) return YourWeekViewModel::tr("Nothing recorded");
  switch (*outcome) {
    case CurfewOutcome::kept:
      return YourWeekViewModel::tr("Kept");
    case CurfewOutcome::shutDown:
      return YourWeekViewModel::tr("Shut down");
    case CurfewOutcome::failed:
      return YourWeekViewModel::tr("Shutdown failed");
    case CurfewOutcome::cancelled:
      return YourWeekViewModel::tr("Shutdown cancelled");
  }
  return {};
}

}  // namespace

// The order here is the order offered; 0 comes last and means for ever, matching retentionText().
const std::vector<int>& YourWeekViewModel::retentionChoices() {
  static const std::vector<int> days{30, 90, 180, 365, 730, 0};
  return days;
}

// Only the dates of the current week are set here, with zero figures, so a title and categories
// exist before any read; the figures arrive only through load(). The retention falls back to 365
// when the database is not open, the same as retentionDays_ starts with.
YourWeekViewModel::YourWeekViewModel(HistoryStore& store, const core::IClock& clock, QObject* parent)
    : QObject(parent), store_(store), clock_(clock) {
  week_.firstDay = weekStartOf(today(), QLocale().firstDayOfWeek());
  for (int i = 0; i < 7; ++i) week_.days[std::size_t(i)].day = week_.firstDay.addDays(i);
  store_.read<int>([](HistoryDatabase& db) { return db.isOpen() ? db.retentionDays() : 365; }, this,
                   [this](int days) {
                     retentionDays_ = days;
                     emit retentionChanged();
                   });
}

// The wall clock in local time, so the day turns over at local midnight.
QDate YourWeekViewModel::today() const { return QDateTime::fromMSecsSinceEpoch(epochMs(clock_.wallNow())).date(); }

// Any day is moved back to its week's first day under the locale, so every week loaded starts on
// that day.
void YourWeekViewModel::showWeekOf(QDate day) { load(weekStartOf(day, QLocale().firstDayOfWeek())); }
void YourWeekViewModel::thisWeek() { showWeekOf(today()); }
void YourWeekViewModel::previousWeek() {
  if (canGoBack()) load(week_.firstDay.addDays(-7));
}
void YourWeekViewModel::nextWeek() {
  if (canGoForward()) load(week_.firstDay.addDays(7));
}

// firstRecordedDay is set only by a completed read, so going back is off until the first load()
// has answered. Example: first record on the 3rd, a week starting on the 1st has no way back,
// while the week from the 8th has one.
bool YourWeekViewModel::canGoBack() const { return week_.firstRecordedDay && *week_.firstRecordedDay < week_.firstDay; }

// Example: with the week from the 1st shown and today the 8th, the 8th is not after today, so the
// next week (this one) is allowed.
bool YourWeekViewModel::canGoForward() const { return week_.firstDay.addDays(7) <= today(); }

// The time is taken once here and passed to the query, so the whole week is judged against one
// instant. loading_ stays true until the newest read answers; answers to older reads are dropped.
void YourWeekViewModel::load(QDate firstDay) {
  loading_ = true;
  const quint64 read = ++reads_;
  const WallTime now = clock_.wallNow();
  store_.read<WeekSummary>([firstDay, now](HistoryDatabase& db) { return readWeek(db, firstDay, now); }, this,
                           [this, read](WeekSummary week) {
                             if (read != reads_) return;
                             loading_ = false;
                             week_ = std::move(week);
                             emit weekChanged();
                           });
}

QString YourWeekViewModel::weekTitle() const {
  return tr("Week of %1").arg(QLocale().toString(week_.firstDay, QLocale::LongFormat));
}

// Rounds to the nearest minute: 89 s gives 119/60 = 1, so "1 min"; 29 s gives "0 min"; 3630 s
// gives 61 minutes, "1 h 1 min"; 7200 s gives "2 h".
QString YourWeekViewModel::durationText(std::int64_t seconds) {
  const std::int64_t minutes = (seconds + 30) / 60;
  if (minutes < 60) return tr("%n min", nullptr, int(minutes));
  if (minutes % 60 == 0) return tr("%n h", nullptr, int(minutes / 60));
  return tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

// Any value outside retentionChoices() falls through to a plain count of days.
QString YourWeekViewModel::retentionText(int days) {
  switch (days) {
    case 0:
      return tr("For ever");
    case 30:
      return tr("A month");
    case 90:
      return tr("Three months");
    case 180:
      return tr("Six months");
    case 365:
      return tr("A year");
    case 730:
      return tr("Two years");
    default:
      return tr("%n day(s)", nullptr, days);
  }
}

// The sections come in a fixed order: focus, breaks, posture, slouching, blocked, allowances,
// curfew.
std::vector<YourWeekViewModel::Section> YourWeekViewModel::sections() const {
  std::vector<Section> all;
  QStringList days;
  for (const auto& day : week_.days) days << dayName(day.day);

  // Focused time against the time in use, last week beside.
  {
    // Aggregate order: kind, title, categories, series, stacked, horizontal, value title.
    Section s{SectionKind::focus, tr("Focused time"), days, {}, false, false, tr("Hours")};
    std::vector<double> focused, lastWeek, inUse;
    std::int64_t total = 0, lastTotal = 0, inUseTotal = 0;
    for (const auto& day : week_.days) {
      focused.push_back(hours(day.focusedSeconds));
      lastWeek.push_back(hours(day.lastWeekFocusedSeconds));
      inUse.push_back(hours(day.inUseSeconds));
      total += day.focusedSeconds;
      lastTotal += day.lastWeekFocusedSeconds;
      inUseTotal += day.inUseSeconds;
      s.rows.push_back({longDayName(day.day), durationText(day.focusedSeconds), durationText(day.inUseSeconds),
                        durationText(day.lastWeekFocusedSeconds)});
    }
    // The roles 0, 1 and 2 pick the colours; the table columns list the same three figures in the
    // same order.
    s.series = {{tr("Focused"), 0, focused}, {tr("Computer in use"), 1, inUse}, {tr("Focused last week"), 2, lastWeek}};
    s.columns = {tr("Day"), tr("Focused"), tr("Computer in use"), tr("Focused last week")};
    s.summary = tr("Focused %1 this week, with the computer in use for %2; last week %3.")
                    .arg(durationText(total), durationText(inUseTotal), durationText(lastTotal));
    all.push_back(std::move(s));
  }
  // Breaks by how they went.
  {
    Section s{SectionKind::breaks, tr("Breaks"), days, {}, true, false, tr("Breaks")};
    s.columns = {tr("Day")};
    std::array<int, kAllBreakBars.size()> totals{};
    for (BreakBar bar : kAllBreakBars) {
      // The role and the index into day.breaks are the enum's value. kAllBreakBars lists the
      // enumerators in their declared order, so index and position agree.
      Series series{breakBarName(bar), int(bar), {}};
      for (const auto& day : week_.days) {
        series.values.push_back(day.breaks[std::size_t(bar)]);
        totals[std::size_t(bar)] += day.breaks[std::size_t(bar)];
      }
      s.series.push_back(std::move(series));
      s.columns << breakBarName(bar);
    }
    for (const auto& day : week_.days) {
      QStringList row{longDayName(day.day)};
      for (int count : day.breaks) row << QLocale().toString(count);
      s.rows.push_back(row);
    }
    const int count = std::accumulate(totals.begin(), totals.end(), 0);
    QStringList parts;
    for (BreakBar bar : kAllBreakBars)
      if (totals[std::size_t(bar)])
        parts << QStringLiteral("%1: %2").arg(breakBarName(bar)).arg(totals[std::size_t(bar)]);
    // Only kinds with a non-zero total are named. Example: 3 taken and 1 skipped gives "4 breaks
    // this week. Taken: 3, Skipped: 1."
    s.summary =
        count ? tr("%n break(s) this week.", nullptr, count) + QLatin1Char(' ') + sentence(parts, QStringLiteral(", "))
              : tr("No breaks were recorded this week.");
    all.push_back(std::move(s));
  }
  // Posture: the share of upright minutes per day, and when slouching begins.
  {
    Section s{SectionKind::posture, tr("Posture"), days, {}, false, false, tr("Upright minutes, %")};
    Series upright{tr("Upright"), 0, {}};
    int minutes = 0, uprightMinutes = 0, alerts = 0, windows = 0;
    for (const auto& day : week_.days) {
      // A day with nothing watched plots 0 rather than dividing by zero. The table and the summary
      // use integer division and truncate: 2 upright of 3 gives 66.
      upright.values.push_back(day.postureMinutes ? 100.0 * day.uprightMinutes / day.postureMinutes : 0.0);
      minutes += day.postureMinutes;
      uprightMinutes += day.uprightMinutes;
      alerts += day.postureAlerts;
      windows += day.strictWindows;
      s.rows.push_back(
          {longDayName(day.day), QLocale().toString(day.postureMinutes),
           day.postureMinutes ? QLocale().toString(100 * day.uprightMinutes / day.postureMinutes) : QStringLiteral("–"),
           QLocale().toString(day.postureAlerts), QLocale().toString(day.strictWindows)});
    }
    s.series = {upright};
    s.columns = {tr("Day"), tr("Minutes watched"), tr("Upright, %"), tr("Alerts"), tr("Strict windows")};
    s.summary = minutes ? tr("Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.")
                              .arg(100 * uprightMinutes / minutes)
                              .arg(minutes)
                              .arg(alerts)
                              .arg(windows)
                        : tr("Posture was not watched this week.");
    all.push_back(std::move(s));

    Section when{SectionKind::slouching, tr("When slouching begins"), {}, {}, false, false, tr("Times")};
    Series starts{tr("Slouching began"), 1, {}};
    int peak = -1;
    // The hours of the working day, and any other that holds a start: 24 do not fit the pane's width.
    int first = 9, last = 17;
    for (int hour = 0; hour < 24; ++hour)
      if (week_.slouchStartsByHour[std::size_t(hour)]) first = std::min(first, hour), last = std::max(last, hour);
    for (int hour = first; hour <= last; ++hour) {
      const int count = week_.slouchStartsByHour[std::size_t(hour)];
      when.categories << QString::number(hour);
      starts.values.push_back(count);
      // The comparison is strict, so among hours with the same count the earliest stays the peak.
      if (count && (peak < 0 || count > week_.slouchStartsByHour[std::size_t(peak)])) peak = hour;
      if (count)
        when.rows.push_back({QLocale().toString(QTime(hour, 0), QLocale::ShortFormat), QLocale().toString(count)});
    }
    when.series = {starts};
    when.columns = {tr("Hour"), tr("Slouching began")};
    when.summary = peak >= 0 ? tr("Slouching began most often in the hour from %1.")
                                   .arg(QLocale().toString(QTime(peak, 0), QLocale::ShortFormat))
                             : tr("No slouching was recorded this week.");
    all.push_back(std::move(when));
  }
  // What was tried while blocked.
  {
    Section s{SectionKind::blocked, tr("Tried while blocked"), {}, {}, false, true, tr("Tries")};
    Series tries{tr("Tries"), 0, {}};
    QStringList words;
    // Each pair holds the list and its kind's label; sites come before applications in the plot,
    // the table and the summary.
    for (const auto& [list, kind] :
         {std::pair{&week_.blockedSites, tr("Website")}, std::pair{&week_.blockedApplications, tr("Application")}}) {
      for (const NamedCount& named : *list) {
        s.categories << named.name;
        tries.values.push_back(named.count);
        s.rows.push_back({named.name, kind, QLocale().toString(named.count)});
        words << QStringLiteral("%1 (%2)").arg(named.name).arg(named.count);
      }
    }
    s.series = {tries};
    s.columns = {tr("Name"), tr("Kind"), tr("Tries")};
    s.summary = words.isEmpty() ? tr("Nothing blocked was tried this week.")
                                : tr("Most often tried: %1.").arg(words.join(QStringLiteral(", ")));
    all.push_back(std::move(s));
  }
  // Allowances: the average day's use against the limit.
  {
    Section s{SectionKind::allowances, tr("Website allowances"), {}, {}, false, true, tr("Minutes a day")};
    Series used{tr("Used on an average day"), 0, {}};
    Series limit{tr("Daily limit"), 1, {}};
    QStringList words;
    for (const AllowanceWeek& site : week_.allowances) {
      std::int64_t total = 0;
      int counted = 0, over = 0;
      // Only days with a value count toward the average, so 20 minutes used on two days averages
      // 20 minutes, not 20×2/7. A day at or above the limit counts as a day at the limit.
      for (const auto& day : site.usedSeconds) {
        if (!day) continue;
        total += *day;
        ++counted;
        if (*day >= site.limitSeconds) ++over;
      }
      const std::int64_t average = counted ? total / counted : 0;
      s.categories << site.site;
      used.values.push_back(double(average) / 60.0);
      limit.values.push_back(double(site.limitSeconds) / 60.0);
      s.rows.push_back({site.site, durationText(average), durationText(site.limitSeconds), QLocale().toString(over)});
      words << (over ? tr("%1: %2 a day against %3, the limit reached on %n day(s)", nullptr, over)
                           .arg(site.site, durationText(average), durationText(site.limitSeconds))
                     : tr("%1: %2 a day against %3")
                           .arg(site.site, durationText(average), durationText(site.limitSeconds)));
    }
    s.series = {used, limit};
    s.columns = {tr("Website"), tr("Average day"), tr("Daily limit"), tr("Days at the limit")};
    s.summary = words.isEmpty() ? tr("No allowance was used this week.") : sentence(words, QStringLiteral("; "));
    all.push_back(std::move(s));
  }
  // The curfew, evening by evening.
  {
    // Each outcome series is 1 on the evening with that outcome, so a column is one unit high at
    // most; valueAxis is cleared below because its scale says nothing.
    Section s{SectionKind::curfew, tr("Curfew"), days, {}, true, false, tr("Evenings")};
    const CurfewOutcome outcomes[] = {CurfewOutcome::kept, CurfewOutcome::shutDown, CurfewOutcome::failed,
                                      CurfewOutcome::cancelled};
    for (CurfewOutcome outcome : outcomes) {
      Series series{curfewName(outcome), int(outcome), {}};
      // An empty optional never equals an outcome, so an evening with nothing recorded has no bar.
      for (const auto& day : week_.days) series.values.push_back(day.curfew == outcome ? 1 : 0);
      s.series.push_back(std::move(series));
    }
    QStringList words;
    for (const auto& day : week_.days) {
      s.rows.push_back({longDayName(day.day), curfewName(day.curfew)});
      if (day.curfew) words << QStringLiteral("%1: %2").arg(longDayName(day.day), curfewName(day.curfew));
    }
    s.columns = {tr("Evening"), tr("Curfew")};
    s.valueAxis = false;
    s.summary =
        words.isEmpty() ? tr("No curfew evening was recorded this week.") : sentence(words, QStringLiteral(", "));
    all.push_back(std::move(s));
  }
  return all;
}

void YourWeekViewModel::exportTo(const std::filesystem::path& folder,
                                 std::function<void(std::vector<std::filesystem::path>)> done) {
  // Flushing first puts events still held in the store's batch into the database, so the export
  // includes them.
  store_.flush();
  store_.read<std::vector<std::filesystem::path>>([folder](HistoryDatabase& db) { return exportCsv(db, folder); }, this,
                                                  std::move(done));
}

void YourWeekViewModel::deleteHistory(int days, std::function<void(bool)> done) {
  // Flushing first puts events still held in the batch into the database before the delete runs,
  // so the delete sees them too.
  store_.flush();
  // The week is read again before done runs, but its result comes later, so weekChanged() follows
  // done.
  auto after = [this, done = std::move(done)](bool ok) {
    load(week_.firstDay);
    done(ok);
  };
  // Zero or a negative count deletes everything, matching 0 meaning for ever in
  // retentionChoices().
  if (days <= 0)
    store_.deleteAll(this, std::move(after));
  else
    store_.deleteOlderThan(days, this, std::move(after));
}

void YourWeekViewModel::setRetentionDays(int days) {
  // An unchanged value neither reaches the store nor emits retentionChanged().
  if (days == retentionDays_) return;
  retentionDays_ = days;
  store_.setRetentionDays(days);
  emit retentionChanged();
}

}  // namespace norv::history
