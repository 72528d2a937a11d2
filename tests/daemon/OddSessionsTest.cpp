// The settings file and the keys are the user's to edit: for whatever they hold, the
// daemon ends a session when the app would. The app's end is its own reading, done
// here as the app does it: the document mended as the settings store mends it, the
// keys read as at a launch, a closing break of the mended length after the end.
// Once a session of length 0 or -5 with keys 400 days ahead was held 400 days, and a
// closing break of 2^63-1 s never lifted, even with the clock 400 days on.
#include "core/domain/SettingsRepair.h"
#include "core/domain/StoredSession.h"
#include "core/utils/Iso8601.h"

#include "tests/daemon/support/DaemonFixture.h"
#include "tests/daemon/support/ScheduledSession.h"

#include <limits>
#include <optional>

using namespace norv::daemon_test;
using norv::core::Date;

namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
// The daemon's bound on a closing break the app may no longer end: a minute for the app to start it.
constexpr auto kBreakStartLeeway = 60s;

const Call kStandalone{"start", {"standalone.example"}, {}, false};
const Call kSessionBlock{"start", {"session.example"}, {}, false};

struct OddSession {
  const char* name;
  std::int64_t duration;
  std::optional<std::int64_t> closingBreak;  // seconds, as the file gives them
  bool scheduledBackwards;                   // a window whose end is before its start
  std::chrono::seconds keysEndIn;            // from now; negative: in the past
};

norv::core::DeepWorkSession fromFile(const OddSession& odd) {
  auto s = session(kSessionId, odd.duration, websites(true, true, {"session.example"}), apps(false, false, {}));
  if (odd.closingBreak) {
    s.breakSettings.isEnabled = true;
    s.breakSettings.breakDurationInSeconds = *odd.closingBreak;
  }
  if (odd.scheduledBackwards) {
    s = norv::test::withWindow(std::move(s), 30);
    s.scheduleSettings.startHour = 17;
  }
  return s;
}

// When the app ends the session: none when it does not take it up at all.
std::optional<Date> appsEnd(const Settings& file, const std::string& storedEnd, Date now) {
  Settings mended = file;
  norv::core::repairSettings(mended);
  const auto read = norv::core::readStoredSession({.idStored = true,
                                                   .id = Uuid::fromString(kSessionId),
                                                   .endStored = true,
                                                   .end = norv::core::fromISO8601String(storedEnd)},
                                                  mended.deepWorkSessions, now);
  if (read.state != norv::core::StoredSession::State::running) return std::nullopt;
  const auto& closing = read.session->breakSettings;
  return read.expiresAt + std::chrono::seconds(closing.isEnabled ? closing.breakDurationInSeconds : 0);
}

}  // namespace

TEST_F(DaemonFixture, OddSessionsEndWhenTheAppWouldEndThem) {
  const OddSession cases[] = {
      {"a plain session", 1500, std::nullopt, false, 20min},
      {"a length of 0, keys 400 days ahead", 0, std::nullopt, false, std::chrono::days(400)},
      {"a length of -5, keys 400 days ahead", -5, std::nullopt, false, std::chrono::days(400)},
      {"the largest length, keys 400 days ahead", kLargest, std::nullopt, false, std::chrono::days(400)},
      {"a window ending before it starts, keys ahead", 1500, std::nullopt, true, 20min},
      {"a closing break of 2^63-1 s", 1500, kLargest, false, 20min},
      {"a closing break of 2^63-1 s, the clock 400 days on", 1500, kLargest, false, -std::chrono::days(400)},
      {"a closing break of -5 s", 1500, -5, false, 20min},
      {"a closing break of 2^63-1 s, keys 400 days ahead", 1500, kLargest, false, std::chrono::days(400)},
  };
  settings.websiteBlockerSettings = websites(true, true, {"standalone.example"});
  // Running, it looks at the keys every kKeysCheckInterval of the worker's time.
  daemon.start();
  worker.runReady();
  for (const auto& odd : cases) {
    for (const bool started : {true, false}) {
      SCOPED_TRACE(std::string(odd.name) + (started ? ", taken up at start-up" : ", keys stored while it runs"));
      // No keys: whatever the last case left in force is lifted, and these keys are new.
      defaults.clear();
      worker.advance(Daemon::kKeysCheckInterval);
      settings.deepWorkSessions = {fromFile(odd)};
      clock.setWallTime(kNow);
      keeper.stop();
      const std::string storedEnd = norv::core::iso8601String(kNow + odd.keysEndIn);
      storeKeys(kSessionId, storedEnd);
      const auto end = appsEnd(settings, storedEnd, kNow);
      web.calls.clear();
      if (started)
        daemon.restoreSession();
      else
        worker.advance(Daemon::kKeysCheckInterval);
      if (!end) {
        EXPECT_TRUE(web.calls.empty()) << "the app takes up no session";
        continue;
      }
      ASSERT_EQ(web.calls, std::vector<Call>{kSessionBlock});
      // With a closing break the daemon gives the app a minute to start it.
      const bool closing = settings.deepWorkSessions.front().breakSettings.isEnabled;
      const Date lifted = *end + (closing ? kBreakStartLeeway : 0s);
      web.calls.clear();
      clock.setWallTime(lifted - 1s);
      worker.advance(Daemon::kKeysCheckInterval);
      EXPECT_TRUE(web.calls.empty()) << "held until the app's end";
      clock.setWallTime(lifted);
      worker.advance(Daemon::kKeysCheckInterval);
      EXPECT_EQ(web.calls, std::vector<Call>{kStandalone}) << "lifted at the app's end";
    }
  }
}
