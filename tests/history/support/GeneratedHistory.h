#pragma once

// A made-up history of one person, for the pane's pictures and the bench: each working day a few
// sessions, breaks that went every way, posture watched through the afternoon, blocked visits,
// allowance use and the curfew. Seeded, so the same days come out each time. Header-only.

#include <QDateTime>

#include <random>
#include <string>
#include <vector>

#include "history/HistoryDatabase.h"
#include "history/HistoryEvents.h"

namespace norv::test {

struct HistoryShape {
  int days = 31;
  // Posture minutes, blocked visits and breaks are multiplied by this (a heavier user).
  int intensity = 1;
  unsigned seed = 7;
};

// The events of `shape.days` local days ending with the day of `end`, in batches of about a day.
inline std::vector<std::vector<history::HistoryEvent>> generatedHistory(core::WallTime end, HistoryShape shape = {}) {
  using namespace history;
  std::mt19937 random(shape.seed);
  const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const QDate last = QDateTime::fromMSecsSinceEpoch(epochMs(end)).date();
  const auto at = [](QDate day, int minuteOfDay) {
    return fromEpochMs(QDateTime(day, QTime(0, 0)).addSecs(qint64(minuteOfDay) * 60).toMSecsSinceEpoch());
  };
  const std::vector<std::string> sites{"news.example", "video.example", "social.example", "shop.example",
                                       "forum.example"};
  const std::vector<std::string> apps{"org.example.Game", "org.example.Chat"};
  std::vector<std::vector<HistoryEvent>> days;
  for (int d = shape.days - 1; d >= 0; --d) {
    const QDate day = last.addDays(-d);
    std::vector<HistoryEvent> events;
    const bool weekend = day.dayOfWeek() >= 6;
    if (weekend && chance(0.6)) {
      days.push_back(std::move(events));
      continue;
    }
    const int start = between(8 * 60, 9 * 60 + 30);
    const int stop = between(17 * 60, 18 * 60 + 30);
    events.push_back(InUse{at(day, start), at(day, stop)});
    // Sessions through the day, most ended at their time.
    for (int s = 0, minute = start + 20; s < between(2, 4) && minute < stop - 60; ++s) {
      const int planned = 25 * between(1, 4);
      const bool stopped = chance(0.2);
      const int actual = stopped ? between(5, planned - 1) : planned;
      const std::string id = "session-" + std::to_string(s);
      events.push_back(SessionStarted{at(day, minute), id, "Deep work", planned * 60, false});
      events.push_back(SessionEnded{at(day, minute + actual), id, "Deep work", planned * 60, std::nullopt,
                                    stopped ? SessionEnding::stop : SessionEnding::time});
      minute += actual + between(20, 90);
    }
    // Breaks, every way they go.
    for (int b = 0; b < between(4, 9) * shape.intensity; ++b) {
      const auto when = at(day, between(start, stop));
      const int roll = between(0, 99);
      if (roll < 55)
        events.push_back(BreakEvent{when, BreakOutcome::taken, "normal", 300, 300, WaitCause::none});
      else if (roll < 65)
        events.push_back(BreakEvent{when, BreakOutcome::natural, "normal", 300, std::nullopt, WaitCause::none});
      else if (roll < 72)
        events.push_back(BreakEvent{when, BreakOutcome::endedEarly, "exercise", 300, 140, WaitCause::none});
      else if (roll < 82)
        events.push_back(BreakEvent{when, BreakOutcome::skipped, "normal", 300, std::nullopt, WaitCause::none});
      else if (roll < 90)
        events.push_back(BreakEvent{when, BreakOutcome::delayed, "normal", 300, std::nullopt, WaitCause::none});
      else
        events.push_back(BreakEvent{when, BreakOutcome::waited, "normal", 300, std::nullopt,
                                    roll < 94   ? WaitCause::doNotDisturb
                                    : roll < 97 ? WaitCause::call
                                                : WaitCause::fullScreen});
    }
    // Posture watched from after lunch, slouching more as the afternoon goes on.
    const int watchFrom = 13 * 60 + between(0, 30);
    const int watched = std::min(stop - watchFrom, 120 * shape.intensity);
    for (int m = 0; m < watched; ++m) {
      const double slouch = 0.1 + 0.5 * double(m) / std::max(1, watched);
      const int frames = 12;
      const int slouched = chance(slouch) ? between(7, 12) : between(0, 4);
      events.push_back(PostureMinute{at(day, watchFrom + m), frames - slouched, slouched});
      if (slouched > 9 && chance(0.2)) events.push_back(PostureAnswered{at(day, watchFrom + m), PostureAnswer::alert});
    }
    // Tries at what is blocked, most at the first sites.
    for (int v = 0; v < between(2, 12) * shape.intensity; ++v) {
      const std::size_t which = std::size_t(std::min(between(0, 6), between(0, 6))) % sites.size();
      events.push_back(BlockedVisit{at(day, between(start, stop)), BlockedKind::site, sites[which]});
    }
    if (chance(0.3))
      events.push_back(
          BlockedVisit{at(day, between(start, stop)), BlockedKind::application, apps[std::size_t(between(0, 1))]});
    const std::string iso = day.toString(Qt::ISODate).toStdString();
    events.push_back(AllowanceUse{iso, "video.example", between(5, 35) * 60, 30 * 60});
    if (chance(0.5)) events.push_back(AllowanceUse{iso, "social.example", between(1, 20) * 60, 15 * 60});
    if (d > 0) {
      const int roll = between(0, 9);
      events.push_back(CurfewEvening{iso, at(day, 22 * 60),
                                     roll < 6   ? CurfewOutcome::kept
                                     : roll < 8 ? CurfewOutcome::shutDown
                                     : roll < 9 ? CurfewOutcome::cancelled
                                                : CurfewOutcome::failed});
    }
    days.push_back(std::move(events));
  }
  return days;
}

// Writes it into `db`; whether every batch went in.
inline bool writeGeneratedHistory(history::HistoryDatabase& db, core::WallTime end, HistoryShape shape = {}) {
  for (const auto& batch : generatedHistory(end, shape))
    if (!db.write(batch).ok()) return false;
  return true;
}

}  // namespace norv::test
