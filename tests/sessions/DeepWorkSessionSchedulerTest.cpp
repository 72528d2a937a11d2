// The weekly scheduler on a manual clock, over the shared fake sessions manager.
#include <gtest/gtest.h>

#include "core/state/SettingsStore.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/time/ManualClock.h"
#include "sessions/DeepWorkSessionScheduler.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeFocus.h"
#include "tests/support/LocalTime.h"
#include "tests/support/TestEnvironment.h"

using namespace std::chrono_literals;
using norv::core::DeepWorkSession;
using norv::core::DeepWorkSessionError;
using norv::core::WallTime;
using norv::sessions::DeepWorkSessionScheduler;
using norv::test::Journal;

namespace {

// January 2027, local time: the 11th is a Monday, the 13th a Wednesday, the 17th a Sunday.
WallTime at(int day, int hour, int minute, int second = 0) {
  return norv::test::localTime(2027, 1, day, hour, minute, second);
}

DeepWorkSession scheduled(const std::string& name, std::set<std::int64_t> days, int startHour, int startMinute,
                          int endHour, int endMinute) {
  auto session = DeepWorkSession::makeDefault();
  session.name = name;
  session.scheduleSettings = {true, std::move(days), startHour, startMinute, endHour, endMinute};
  return session;
}

// The app's settings store, counting how often the document is read.
struct CountingStore final : norv::core::ISettingsStore {
  norv::core::SettingsStore inner{nullptr};
  mutable int reads = 0;
  const norv::core::Settings& settings() const override {
    ++reads;
    return inner.settings();
  }
  void update(const Change& change) override { inner.update(change); }
  void replace(norv::core::Settings settings) override { inner.replace(std::move(settings)); }
  std::vector<std::string> reload() override { return inner.reload(); }
  FileDocument readFile() const override { return inner.readFile(); }
  std::vector<std::string> adopt(FileDocument read) override { return inner.adopt(std::move(read)); }
  void holdChanges() override { inner.holdChanges(); }
  bool release() override { return inner.release(); }
  void flush() override { inner.flush(); }
  norv::core::Subscription observe(Observer observer) override { return inner.observe(std::move(observer)); }
};

class SchedulerTest : public ::testing::Test {
 protected:
  void use(std::vector<DeepWorkSession> stored) {
    settings.update([&](norv::core::Settings& s) { s.deepWorkSessions = std::move(stored); });
  }
  // Starts the loop at `time` (the first evaluation runs at once).
  void startAt(WallTime time) {
    clock.setWallTime(time);
    scheduler.start();
    QCoreApplication::processEvents();
  }
  void tick(std::chrono::milliseconds by = 1s) {
    clock.advance(by);
    QCoreApplication::processEvents();
  }

  norv::core::ManualClock clock;
  CountingStore settings;
  Journal journal;
  norv::test::FakeDeepWorkSessionsManager sessions{journal};
  norv::test::FakeAlertManager alerts;
  DeepWorkSessionScheduler scheduler{settings, sessions, alerts, clock, clock};
};

TEST_F(SchedulerTest, AWeeklyWindowMatchesItsDaysAndMinutesWithBothEndsIncluded) {
  struct Case {
    const char* name;
    std::set<std::int64_t> days;
    int day, hour, minute;
    bool starts;
  };
  const Case cases[] = {
      {"Wednesday 08:59", {1, 3, 5}, 13, 8, 59, false},
      {"Wednesday 09:00", {1, 3, 5}, 13, 9, 0, true},
      {"Wednesday 17:00, the end minute", {1, 3, 5}, 13, 17, 0, true},
      {"Wednesday 17:01", {1, 3, 5}, 13, 17, 1, false},
      {"Tuesday 09:00", {1, 3, 5}, 12, 9, 0, false},
      {"Sunday is 7", {7}, 17, 10, 0, true},
      {"Monday is 1", {1}, 11, 10, 0, true},
      {"Sunday is not 1", {1}, 17, 10, 0, false},
      {"no days", {}, 13, 10, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sessions.started.clear();
    sessions.storedId.reset();
    use({scheduled("Work", c.days, 9, 0, 17, 0)});
    clock.setWallTime(at(c.day, c.hour, c.minute, 30));
    scheduler.stop();
    norv::test::runTask(scheduler.checkSchedules());
    EXPECT_EQ(sessions.started.size(), c.starts ? 1u : 0u);
  }
}

TEST_F(SchedulerTest, AWindowOverMidnightNeverMatches) {
  use({scheduled("Night", {1, 2, 3, 4, 5, 6, 7}, 22, 0, 6, 0)});
  startAt(at(13, 21, 58));
  for (int i = 0; i < 9 * 60; ++i) tick(60s);  // until 06:58
  EXPECT_TRUE(sessions.started.empty());
}

TEST_F(SchedulerTest, TheFirstEvaluationRunsAtOnceAndEachMinuteOnce) {
  use({scheduled("Work", {3}, 9, 0, 17, 0)});
  startAt(at(13, 13, 27, 10));
  ASSERT_EQ(journal, Journal{"session start Work"});  // before any tick
  // While the session runs every minute counts as evaluated, without reading the settings.
  const int reads = settings.reads;
  tick(50s);
  tick(60s);
  EXPECT_EQ(settings.reads, reads);
  EXPECT_EQ(scheduler.lastCheckedMinute()->minute, 29);
  // Stopped by hand at 13:29: the same minute is not evaluated again, the next one starts it.
  sessions.storedId.reset();
  tick(1s);
  EXPECT_EQ(sessions.started.size(), 1u);
  tick(59s);
  EXPECT_EQ(sessions.started.size(), 2u);
}

TEST_F(SchedulerTest, OnlyTheFirstOfTwoMatchingSessionsStarts) {
  use({scheduled("First", {3}, 9, 0, 17, 0), scheduled("Second", {3}, 10, 0, 11, 0)});
  startAt(at(13, 10, 30));
  tick(60s);
  tick(60s);
  EXPECT_EQ(journal, Journal{"session start First"});
}

TEST_F(SchedulerTest, StopLetsTheCurrentMinuteBeEvaluatedAgain) {
  use({scheduled("Work", {3}, 9, 0, 17, 0)});
  startAt(at(13, 10, 42, 5));
  sessions.storedId.reset();  // stopped by hand within 10:42
  tick(1s);
  EXPECT_EQ(sessions.started.size(), 1u);
  scheduler.stop();
  tick(1s);
  EXPECT_EQ(sessions.started.size(), 2u);
}

TEST_F(SchedulerTest, TheWholeLocalMinuteIsRememberedSoAnHourOfSleepSkipsNothing) {
  use({scheduled("Work", {3}, 11, 5, 12, 0)});
  startAt(at(13, 10, 5, 20));
  EXPECT_TRUE(sessions.started.empty());
  // Asleep from 10:05 to 11:05: the wall clock jumps, the ticks go on from the wake.
  clock.setWallTime(at(13, 11, 5, 20));
  tick(1s);
  EXPECT_EQ(journal, Journal{"session start Work"});
  // A day later at the same hour and minute is a new minute too.
  sessions.storedId.reset();
  clock.setWallTime(at(13, 11, 5, 40) + 7 * 24h);
  tick(1s);
  EXPECT_EQ(sessions.started.size(), 2u);
  // And the clock set back by a user is evaluated where it now stands.
  sessions.storedId.reset();
  clock.setWallTime(at(13, 11, 30));
  tick(1s);
  EXPECT_EQ(sessions.started.size(), 3u);
}

// The settings have one owner: the scheduler reads its document, never the file.
TEST(SchedulerOverTheStore, EvaluatesFromTheDocumentWithItsFileGone) {
  const auto folder = norv::test::makeTempDir("scheduler");
  norv::core::DiskStorage disk;
  norv::core::SettingsRepository repository{disk, folder / ".settings.json"};
  norv::core::SettingsStore store{&repository};
  store.update([](norv::core::Settings& s) { s.deepWorkSessions = {scheduled("Work", {3}, 9, 0, 17, 0)}; });
  std::filesystem::remove(folder / ".settings.json");
  std::filesystem::permissions(folder, std::filesystem::perms::none);

  norv::core::ManualClock clock;
  Journal journal;
  norv::test::FakeDeepWorkSessionsManager sessions{journal};
  norv::test::FakeAlertManager alerts;
  DeepWorkSessionScheduler scheduler{store, sessions, alerts, clock, clock};
  clock.setWallTime(at(13, 10, 0, 30));
  norv::test::runTask(scheduler.checkSchedules());
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_EQ(journal, Journal{"session start Work"});
  EXPECT_FALSE(std::filesystem::exists(folder / ".settings.json"));
  EXPECT_TRUE(alerts.shown().empty());
}

TEST_F(SchedulerTest, ARefusedStartShowsOneCriticalAlertForItsMinute) {
  use({scheduled("Zero", {3}, 9, 0, 9, 0)});  // a window that would last nothing
  sessions.failStart = [] { throw DeepWorkSessionError(DeepWorkSessionError::Code::invalidDuration); };
  startAt(at(13, 9, 0, 10));
  tick(1s);
  tick(1s);
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, QStringLiteral("An error occurred."));
  EXPECT_EQ(alerts.last().message, QStringLiteral("Norv was unable to start your work session"));
  EXPECT_EQ(alerts.last().style, norv::shell::AlertStyle::critical);
}

TEST_F(SchedulerTest, TheLoopRunsOnTheTimerFactoryOnceASecond) {
  startAt(at(13, 8, 0));
  EXPECT_TRUE(scheduler.isRunning());
  EXPECT_EQ(clock.pendingTimers(), 1u);
  scheduler.start();  // again: still one loop
  EXPECT_EQ(clock.pendingTimers(), 1u);
}

}  // namespace
