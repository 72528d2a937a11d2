// The real app, in-process over a temporary home, launched over every kind of
// session keys a crash or a careless hand can leave in the shared defaults: it
// takes up a session it can resume with its stored end, and clears anything
// else, so that a new start succeeds. (Keys without a session once refused every
// start, at every launch, for good.)

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "app/root/Application.h"
#include "app/statusbar/StatusBar.h"
#include "core/domain/SettingsCodec.h"
#include "core/state/AppState.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/InProcessApp.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace std::chrono_literals;
using norv::core::DefaultsValue;
namespace keys = norv::core::defaults_keys;

enum class Outcome { resumed, clamped, cleared };

struct Case {
  const char* name;
  std::optional<DefaultsValue> id;  // "known" names the stored session
  std::optional<std::string> end;   // "ahead" / "behind" / "too far" or the text itself
  Outcome outcome;
};

bool menuIsFull(const norv::app::Application& app) {
  return app.statusBar() && app.statusBar()->menu().actions().contains(app.statusBar()->settingsMenuItem());
}

TEST(RecordedSessionLaunch, EachKindOfStoredKeysIsResumedWithItsEndOrClearedForANewStart) {
  const Case cases[] = {
      {"a session that can be resumed", "known", "ahead", Outcome::resumed},
      {"no end", "known", std::nullopt, Outcome::cleared},
      {"an end that does not parse", "known", "tomorrow", Outcome::cleared},
      {"an end in the year 9999", "known", "9999-12-31T23:59:59Z", Outcome::cleared},
      // The clock went back (2 h): the session runs on, no longer than it could.
      {"an end later than the session could last", "known", "too far", Outcome::clamped},
      {"an end that has passed", "known", "behind", Outcome::cleared},
      {"an id that is not a UUID", std::string("not-a-uuid"), "ahead", Outcome::cleared},
      {"an id that is a number", std::int64_t{12345}, "ahead", Outcome::cleared},
      {"an id no session has", std::string("0B5E5A47-2C4A-4A0E-9A51-4B8E7F0F0D11"), "ahead", Outcome::cleared},
      {"an end without an id", std::nullopt, "ahead", Outcome::cleared},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto home = norv::test::makeTempDir("recorded-session-home");
    auto session = norv::core::DeepWorkSession::makeDefault();
    session.name = "Writing";
    session.durationInSeconds = 3600;
    auto settings = norv::core::Settings::defaults();
    settings.deepWorkSessions = {session};
    norv::test::writeFile(norv::core::Constants::settingsFile(home), norv::core::encodeSettings(settings));

    norv::core::SharedDefaults defaults({.file = norv::core::Constants::sharedDefaultsFile(home)});
    defaults.set(keys::kHasCompletedOnboarding, true);
    defaults.set(keys::kPostponeDaemonInstallation, true);
    const auto now = std::chrono::system_clock::now();
    std::optional<std::string> endText = c.end;
    if (c.end == "ahead") endText = norv::core::iso8601String(now + 10min);
    if (c.end == "behind") endText = norv::core::iso8601String(now - 10min);
    if (c.end == "too far") endText = norv::core::iso8601String(now + 2h);
    const auto isKnown = [](const DefaultsValue& v) {
      const auto* text = std::get_if<std::string>(&v);
      return text && *text == "known";
    };
    if (c.id) defaults.set(keys::kSessionId, isKnown(*c.id) ? DefaultsValue(session.id().toString()) : *c.id);
    if (endText) defaults.set(keys::kSessionExpiresAt, *endText);

    norv::test::QtLogCapture log("com.brindlelabs.norv.app");
    auto app = std::make_unique<norv::app::Application>(norv::test::inProcessAppEnvironment(home));
    app->start();
    auto& sessions = app->dependencies().deepWorkSessionsManager;
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return menuIsFull(*app); }));

    if (c.outcome == Outcome::resumed) {
      ASSERT_TRUE(norv::test::eventuallyProcessingEvents(
          [&] { return app->dependencies().appState.isDeepWorkSessionActive(); }));
      EXPECT_EQ(sessions.sessionId(), session.id());
      EXPECT_EQ(defaults.string(keys::kSessionExpiresAt), endText) << "resumed with its stored end";
      continue;
    }
    if (c.outcome == Outcome::clamped) {
      ASSERT_TRUE(norv::test::eventuallyProcessingEvents(
          [&] { return app->dependencies().appState.isDeepWorkSessionActive(); }));
      EXPECT_EQ(sessions.sessionId(), session.id());
      // Stored, so the daemon and the next launch take up the same end.
      const auto stored = norv::core::fromISO8601String(defaults.string(keys::kSessionExpiresAt).value_or(""));
      ASSERT_TRUE(stored);
      EXPECT_LE(*stored, std::chrono::system_clock::now() + 1h);
      EXPECT_GT(*stored, now + 59min);
      continue;
    }
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents(
        [&] { return !defaults.value(keys::kSessionId) && !defaults.value(keys::kSessionExpiresAt); }));
    EXPECT_FALSE(sessions.isSessionActive());
    if (c.end != "behind") {
      EXPECT_TRUE(log.contains(QStringLiteral("Removing the stored session keys:")));
    }
    // The keys no longer stand in the way: a new start succeeds, and records itself.
    norv::test::runTask(sessions.start(session));
    EXPECT_EQ(defaults.string(keys::kSessionId), session.id().toString());
    norv::test::runTask(sessions.stop());
  }
}

}  // namespace
