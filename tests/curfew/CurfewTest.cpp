/*
 * Tests the curfew manager against a manual clock, a real window manager, and fake alert and
 * daemon clients. Each test writes curfew settings into the app state and starts the manager at a
 * chosen wall time. It then steps the clock one second at a time and records a timeline of card
 * openings, closings and shutdown requests as local-clock strings. Fields are constructed in
 * declaration order, so the manager, declared after every service it takes, is built from live
 * members. Looping tests rebuild the manager and close all windows between cases so one case's
 * card cannot show up in the next.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <cstdio>

#include "core/state/AppState.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "core/usecases/UseCases.h"
#include "curfew/CurfewManager.h"
#include "curfew/views/ShutdownReminderNotificationView.h"
#include "daemonlink/DaemonLinkClient.h"
#include "daemonlink/DaemonLinkServer.h"
#include "daemonlink/DaemonManager.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "tests/core/services/ServicesFakes.h"
#include "tests/support/EnglishPlurals.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeDaemonServiceStatus.h"
#include "tests/support/LocalTime.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/KitTesting.h"

using namespace std::chrono_literals;
using norv::core::TimeOfDay;
using norv::curfew::CurfewManager;
using norv::curfew::ShutdownReminderNotificationView;
using norv::test::localTime;
using Events = std::vector<std::string>;

namespace {

// The defaults are a 22:00 to 06:00 night curfew with the reminder, postpone and cancel all on;
// each case copies it and changes one or two fields.
struct Curfew {
  TimeOfDay start{22, 0, 0};
  TimeOfDay end{6, 0, 0};
  bool showReminder = true;
  bool allowPostpone = true;
  bool allowCancel = true;
};

class CurfewTest : public ::testing::Test {
 protected:
  norv::test::EnglishPlurals english;
  // The expected timelines are read through localtime_r, which depends on the process's zone, so
  // the zone is fixed before any test runs.
  void SetUp() override { norv::test::useTestTimeZone(); }

  // All six curfew fields are written in one settings edit; passing enabled = false with the
  // defaults keeps the times but switches the curfew off.
  void configure(const Curfew& c, bool enabled = true) {
    state.editSettings([&](norv::core::Settings& s) {
      s.curfewSettings.isEnabled = enabled;
      s.curfewSettings.startTime = c.start;
      s.curfewSettings.endTime = c.end;
      s.curfewSettings.showReminder = c.showReminder;
      s.curfewSettings.allowPostpone = c.allowPostpone;
      s.curfewSettings.allowCancel = c.allowCancel;
    });
  }

  // The use case is a parameter so the daemon-link test can swap in one built on a real link; the
  // manual clock fills two service slots.
  std::unique_ptr<CurfewManager> makeManager(norv::core::EnforceCurfewUseCase& enforce) {
    return std::make_unique<CurfewManager>(CurfewManager::Services{state, windows, alerts, enforce, clock, clock, {}});
  }

  // Gives null when no reminder window exists, which the tests use to check that the card has
  // closed.
  ShutdownReminderNotificationView* card() const {
    auto* window = windows.getWindow(norv::shell::Windows::shutdownReminder);
    return window ? window->findChild<ShutdownReminderNotificationView*>() : nullptr;
  }
  // Finds an action by its visible text; null means the card does not offer it. The card must be
  // open, since card() is dereferenced unchecked.
  QAbstractButton* button(const QString& title) const {
    for (auto* b : card()->card()->actionButtons())
      if (b->text() == title) return b;
    return nullptr;
  }

  // Formats the manual clock's wall time in the local zone as HH:MM:SS, for example "21:59:00";
  // eight characters and the terminator fit in the 16-byte buffer.
  std::string localClock() const {
    const std::time_t t = std::chrono::system_clock::to_time_t(clock.wallNow());
    std::tm local{};
    ::localtime_r(&t, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
  }

  // Notes what changed since the last look: the card opening (with its count) or
  // closing, and each shutdown request.
  void observe() {
    const bool open = windows.isOpen(norv::shell::Windows::shutdownReminder);
    // Only changes are recorded: a card still open at the next look adds nothing, so each opening
    // appears once, with the countdown at that moment, for example "21:59:00 card 60".
    if (open && !cardWasOpen)
      events.push_back(localClock() + " card " + std::to_string(card()->remainingTimeInSeconds()));
    if (!open && cardWasOpen) events.push_back(localClock() + " card closed");
    cardWasOpen = open;
    // The fake daemon's count is cumulative; requestsSeen catches up one at a time, so two
    // requests within one second give two "shutdown" entries.
    for (; requestsSeen < daemon.shutdownRequests; ++requestsSeen) events.push_back(localClock() + " shutdown");
  }
  // Second by second until the local clock shows `until`; what happened on the way.
  Events runUntil(norv::core::WallTime until) {
    // The clock moves before each look, so the starting second is not observed here, only in
    // startAt. From 21:58:30 to 22:02:30 this looks at 21:58:31 through 22:02:30 inclusive.
    while (clock.wallNow() < until) {
      clock.advance(1s);
      observe();
    }
    return std::exchange(events, {});
  }
  // The clock is set before start so the manager's first check sees the chosen time, and the look
  // right after start catches a card that opens at launch.
  Events startAt(norv::core::WallTime at) {
    clock.setWallTime(at);
    manager->start();
    observe();
    return std::exchange(events, {});
  }

  // Starts at noon on the test day; tests jump it with setWallTime.
  norv::core::ManualClock clock{localTime(2027, 1, 15, 12, 0, 0)};
  norv::core::AppState state;
  norv::shell::WindowManager windows;
  norv::test::FakeAlertManager alerts;
  norv::test::FakeDaemonClient daemon;
  norv::core::EnforceCurfewUseCase useCase{daemon};
  std::unique_ptr<CurfewManager> manager = makeManager(useCase);
  Events events;
  // observe's memory between looks. Looping tests reset cardWasOpen after closeAll; requestsSeen
  // is never reset, so it keeps pace with the daemon's running count.
  bool cardWasOpen = false;
  int requestsSeen = 0;
};

// The events expected from startAt and runUntil, joined into one list.
struct TimelineCase {
  const char* name;
  Curfew curfew;
  norv::core::WallTime start;
  norv::core::WallTime until;
  Events expected;
};

TEST_F(CurfewTest, TheCardComesAMinuteBeforeTheFirstShutdownWhichIsAskedForOnceAMinute) {
  const auto day = [](int h, int m, int s) { return localTime(2027, 1, 15, h, m, s); };
  const auto night = [](int h, int m, int s) { return localTime(2027, 1, 16, h, m, s); };
  Curfew noReminder;
  noReminder.showReminder = false;
  Curfew startSeconds;
  startSeconds.start = {22, 0, 30};
  Curfew midnight;
  midnight.start = {0, 0, 0};
  Curfew daytime;
  daytime.start = {8, 0, 0};
  daytime.end = {20, 0, 0};
  // In every case with a reminder, the card opens a minute ahead of the first shutdown, which then
  // repeats each minute. A launch at 23:15:20 shows the card at once and shuts down at 23:16:20. A
  // start of 22:00:30 still shuts down at 22:00:00. A night curfew still asks at 06:00:30 and
  // stops after it. The daytime curfew asks at 20:00:30, and its card closes at 20:01:00.
  const std::vector<TimelineCase> cases = {
      {"evening",
       {},
       day(21, 58, 30),
       day(22, 2, 30),
       {"21:59:00 card 60", "22:00:00 shutdown", "22:01:00 shutdown", "22:02:00 shutdown"}},
      {"launched inside",
       {},
       day(23, 15, 20),
       day(23, 17, 30),
       {"23:15:20 card 60", "23:16:20 shutdown", "23:17:20 shutdown"}},
      {"launched a few seconds before", {}, day(21, 59, 40), day(22, 1, 0), {"21:59:40 card 60", "22:00:40 shutdown"}},
      {"reminder off", noReminder, day(23, 15, 20), day(23, 16, 30), {"23:15:20 shutdown", "23:16:20 shutdown"}},
      {"start's seconds ignored",
       startSeconds,
       day(21, 58, 30),
       day(22, 0, 30),
       {"21:59:00 card 60", "22:00:00 shutdown"}},
      {"curfew from midnight",
       midnight,
       day(23, 58, 30),
       night(0, 1, 10),
       {"23:59:00 card 60", "00:00:00 shutdown", "00:01:00 shutdown"}},
      {"end of a night curfew",
       noReminder,
       night(5, 59, 30),
       night(6, 3, 0),
       {"05:59:30 shutdown", "06:00:30 shutdown"}},
      {"daytime curfew, end included; the card goes with the curfew",
       daytime,
       day(19, 59, 30),
       day(20, 3, 0),
       {"19:59:30 card 60", "20:00:30 shutdown", "20:01:00 card closed"}},
  };
  // A fresh manager and no open windows per case; cardWasOpen is cleared so the first look counts
  // the new card as an opening.
  for (const auto& c : cases) {
    manager = makeManager(useCase);
    windows.closeAll();
    cardWasOpen = false;
    configure(c.curfew);
    Events seen = startAt(c.start);
    const Events rest = runUntil(c.until);
    seen.insert(seen.end(), rest.begin(), rest.end());
    EXPECT_EQ(seen, c.expected) << c.name;
    manager->stop();
  }
}

TEST_F(CurfewTest, TheCardCountsDownToTheShutdownAndStopsAtZero) {
  configure({});
  // One second before the card: the run to 21:59:00 sees it open.
  startAt(localTime(2027, 1, 15, 21, 58, 59));
  runUntil(localTime(2027, 1, 15, 21, 59, 0));
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(card()->card()->descriptionLabel()->text(), QStringLiteral("Your computer will shut down in 60 seconds."));
  // The streamed text is shown only when the window would take focus on showing.
  EXPECT_TRUE(windows.getWindow(norv::shell::Windows::shutdownReminder)->testAttribute(Qt::WA_ShowWithoutActivating))
      << "the card takes the keyboard from the user";
  // At 21:59:45, 60 − 45 = 15 seconds remain until 22:00:00.
  runUntil(localTime(2027, 1, 15, 21, 59, 45));
  EXPECT_EQ(card()->card()->descriptionLabel()->text(), QStringLiteral("Your computer will shut down in 15 seconds."));
  runUntil(localTime(2027, 1, 15, 22, 0, 30));
  // Thirty seconds past the shutdown time, the count holds at zero rather than going below it.
  EXPECT_EQ(card()->remainingTimeInSeconds(), 0);
}

TEST_F(CurfewTest, OneDelayHoldsTheShutdownTenMinutesAndTheCardComesBackWithoutIt) {
  configure({});
  startAt(localTime(2027, 1, 15, 21, 58, 30));
  runUntil(localTime(2027, 1, 15, 21, 59, 10));
  // Delay clicked at 21:59:10, so the held shutdown falls at 22:09:10.
  button(CurfewManager::kDelayTitle)->click();
  observe();
  EXPECT_EQ(std::exchange(events, {}), Events{"21:59:10 card closed"});
  manager->start();  // a settings change meanwhile changes nothing
  // The card comes back at 22:08:10, a minute ahead of the shutdown delayed to 22:09:10.
  EXPECT_EQ(runUntil(localTime(2027, 1, 15, 22, 8, 10)), (Events{"22:08:10 card 60"}));
  // The last minute counts down, and the curfew cannot be put off again.
  EXPECT_EQ(button(CurfewManager::kDelayTitle), nullptr);
  EXPECT_NE(button(CurfewManager::kCancelTitle), nullptr);
  // Requests then follow every minute from the delayed time, 22:09:10 onwards.
  EXPECT_EQ(runUntil(localTime(2027, 1, 15, 22, 12, 30)),
            (Events{"22:09:10 shutdown", "22:10:10 shutdown", "22:11:10 shutdown", "22:12:10 shutdown"}));

  // The next evening offers the delay again.
  manager->stop();
  // Stop and a new start on the following evening; the delay button is offered again.
  startAt(localTime(2027, 1, 16, 21, 58, 30));
  runUntil(localTime(2027, 1, 16, 21, 59, 0));
  EXPECT_NE(button(CurfewManager::kDelayTitle), nullptr);
}

// A card whose shutdown is no longer due closes.
TEST_F(CurfewTest, TheCardClosesWhenItsShutdownIsNoLongerDue) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"the clock moves back out of the evening", [this] { clock.setWallTime(localTime(2027, 1, 15, 20, 30, 0)); }},
      {"the curfew is switched off", [this] { configure({}, false); }},
      {"the curfew is stopped", [this] { manager->stop(); }},
  };
  for (const auto& c : cases) {
    manager = makeManager(useCase);
    windows.closeAll();
    cardWasOpen = false;
    configure({});
    // The card opens at launch at 21:59:00 and is still counting at 21:59:30, half a minute before
    // the shutdown.
    startAt(localTime(2027, 1, 15, 21, 59, 0));
    runUntil(localTime(2027, 1, 15, 21, 59, 30));
    ASSERT_NE(card(), nullptr) << c.name;
    c.change();
    // One more second gives the manager a check in which to react to the change.
    clock.advance(1s);
    EXPECT_EQ(card(), nullptr) << c.name;
    // The daemon's count is cumulative over the cases, so zero means none of them asked for a
    // shutdown.
    EXPECT_EQ(daemon.shutdownRequests, 0) << c.name;
  }
}

TEST_F(CurfewTest, CancelStopsTheChecksUntilTheNextStartAndCloseOnlyClosesTheCard) {
  configure({});
  startAt(localTime(2027, 1, 15, 21, 58, 30));
  runUntil(localTime(2027, 1, 15, 21, 59, 10));
  card()->card()->closeButton()->click();
  // The close is noted at 21:59:11, the first look after the click; the shutdown at 22:00:00 still
  // comes, so closing does not cancel.
  EXPECT_EQ(runUntil(localTime(2027, 1, 15, 22, 0, 5)), (Events{"21:59:11 card closed", "22:00:00 shutdown"}));

  manager->stop();
  manager->start();  // a new start inside the curfew: the card again, a minute ahead
  observe();
  EXPECT_EQ(std::exchange(events, {}), Events{"22:00:05 card 60"});
  // Cancel at 22:00:05: the card closes and no shutdown follows up to 22:05:00.
  button(CurfewManager::kCancelTitle)->click();
  EXPECT_EQ(runUntil(localTime(2027, 1, 15, 22, 5, 0)), Events{"22:00:06 card closed"});
  EXPECT_FALSE(manager->isMonitoring());
  // Only a new start brings monitoring back, with the card a minute ahead again.
  manager->start();
  observe();
  EXPECT_EQ(std::exchange(events, {}), Events{"22:05:00 card 60"});
}

TEST_F(CurfewTest, TheCardOffersOnlyTheActionsTheSettingsAllow) {
  struct Case {
    bool postpone, cancel;
    std::vector<QString> titles;
  };
  // All four postpone/cancel combinations; the delay action always comes before cancel.
  const std::vector<Case> cases = {{true, true, {CurfewManager::kDelayTitle, CurfewManager::kCancelTitle}},
                                   {false, true, {CurfewManager::kCancelTitle}},
                                   {true, false, {CurfewManager::kDelayTitle}},
                                   {false, false, {}}};
  for (const auto& c : cases) {
    Curfew curfew;
    curfew.allowPostpone = c.postpone;
    curfew.allowCancel = c.cancel;
    configure(curfew);
    manager = makeManager(useCase);
    windows.closeAll();
    // 23:00 is inside the curfew, so the card opens at start.
    startAt(localTime(2027, 1, 15, 23, 0, 0));
    ASSERT_NE(card(), nullptr);
    std::vector<QString> titles;
    for (auto* b : card()->card()->actionButtons()) titles.push_back(b->text());
    EXPECT_EQ(titles, c.titles) << c.postpone << c.cancel;
    // In the top right corner, sliding the last 12 px in from the edge.
    const QRect frame = windows.getWindow(norv::shell::Windows::shutdownReminder)->geometry();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The window's right edge lies within 12 px inside the screen's available area.
    EXPECT_GE(frame.right(), area.right() - 12);
    EXPECT_LE(frame.right(), area.right());
    // The top is kReminderTopOffset minus the window's height, but never above the available area.
    EXPECT_EQ(frame.top(), std::max(area.top(), CurfewManager::kReminderTopOffset - frame.height()));
  }
}

TEST_F(CurfewTest, AFailedShutdownIsShownOncePerEvening) {
  daemon.fail = true;
  // Positional fields: 22:00 start, 06:00 end, reminder off; postpone and cancel keep their
  // defaults.
  configure({{22, 0, 0}, {6, 0, 0}, false});
  startAt(localTime(2027, 1, 15, 21, 59, 50));
  runUntil(localTime(2027, 1, 15, 22, 5, 0));
  // One request a minute from 22:00:00 to 22:05:00 inclusive gives six requests.
  EXPECT_EQ(daemon.shutdownRequests, 6);
  // Six failed requests still give one alert.
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, QStringLiteral("Norv was unable to shut down your computer."));
  EXPECT_EQ(alerts.last().message, QStringLiteral("Norv encountered an error while trying to turn off your computer."));
  EXPECT_EQ(alerts.last().style, norv::shell::AlertStyle::warning);

  clock.setWallTime(localTime(2027, 1, 16, 21, 58, 0));  // the next evening
  runUntil(localTime(2027, 1, 16, 22, 0, 10));
  // The following evening's failure is shown again: once per evening, not once for the process.
  EXPECT_EQ(alerts.shown().size(), 2u);
}

TEST_F(CurfewTest, StartWatchesOnceAndNotAtAllWhenTheCurfewIsOff) {
  configure({}, false);
  startAt(localTime(2027, 1, 15, 23, 0, 0));
  EXPECT_FALSE(manager->isEnabled());
  // With the curfew off, start arms no timer and opens no card.
  EXPECT_EQ(clock.pendingTimers(), 0u);
  EXPECT_EQ(card(), nullptr);

  configure({});
  manager->start();
  const auto timers = clock.pendingTimers();
  manager->start();
  // A second start while already watching adds no timer.
  EXPECT_EQ(clock.pendingTimers(), timers);
  // Switched off while watched: checks go on but ask for nothing.
  configure({}, false);
  runUntil(localTime(2027, 1, 15, 23, 3, 0));
  EXPECT_EQ(daemon.shutdownRequests, 0);
}

// The app's one daemon link carries the curfew's request, to a test server in a temporary socket.
TEST_F(CurfewTest, TheShutdownReachesTheDaemonThroughTheLink) {
  // A socket path in a new temporary folder, so runs do not share a socket.
  const QString socket = QString::fromStdString((norv::test::makeTempDir("link") / "daemon.sock").string());
  // Only peers running as this test's user are let in.
  norv::daemonlink::PeerPolicy policy{{::getuid()}};
  struct Received {
    std::vector<std::string> messages;
    void didReceiveMessage(const std::string& data) { messages.push_back(data); }
  } received;
  norv::daemonlink::DaemonLinkServer server(socket, policy);
  // The server is the connection's context, so the lambda is dropped with it.
  QObject::connect(&server, &norv::daemonlink::DaemonLinkServer::messageReceived, &server,
                   [r = &received](const std::string& data) { r->didReceiveMessage(data); });
  // The server must be listening before the client and daemon manager are built on the socket.
  ASSERT_TRUE(server.start());
  norv::daemonlink::DaemonLinkClient connection(clock, socket);
  norv::test::FixedDaemonServiceStatus status;
  norv::test::ApprovedRegistration registration;
  norv::core::SharedDefaults defaults(
      norv::core::SharedDefaultsOptions{norv::test::makeTempDir("link") / "defaults.json"});
  norv::test::RecordingCrashReporter reports;
  norv::daemonlink::DaemonManager link({connection, status, registration, defaults, windows, alerts, reports});
  norv::core::EnforceCurfewUseCase enforce(link);
  // The fixture's manager is replaced by one whose use case sends through the real link.
  manager = makeManager(enforce);

  configure({{22, 0, 0}, {6, 0, 0}, false});
  startAt(localTime(2027, 1, 15, 21, 59, 58));
  runUntil(localTime(2027, 1, 15, 21, 59, 59));
  // At 21:59:59 the curfew has not begun, so nothing has been sent.
  EXPECT_TRUE(received.messages.empty());
  runUntil(localTime(2027, 1, 15, 22, 0, 30));
  // Delivery over the socket is asynchronous, so Qt events are processed until the message
  // arrives.
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !received.messages.empty(); }));
  EXPECT_EQ(received.messages, (std::vector<std::string>{R"({"shutdownSystem":{}})"}));
}

}  // namespace

namespace {

// The card as its window shows it over a desktop, in both looks: the whole card
// fits the window, its texts read on it, in the kit's font. The card's colours are
// its own: the test leaves the process's palette as it is.
TEST_F(CurfewTest, TheCardsWindowShowsAllOfItInBothLooks) {
  for (auto appearance : {norv::ui::Appearance::Light, norv::ui::Appearance::Dark}) {
    SCOPED_TRACE(norv::test::appearanceName(appearance));
    // The override is set for each look and cleared after the loop so later tests get the default
    // theme.
    norv::ui::Theme::instance().setAppearanceOverride(appearance);
    manager = makeManager(useCase);
    windows.closeAll();
    configure({});
    startAt(localTime(2027, 1, 15, 21, 59, 0));
    // Three seconds after the card opens at 21:59:00, it reads 60 − 3 = 57 seconds.
    clock.advance(3s);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->card()->descriptionLabel()->text(),
              QStringLiteral("Your computer will shut down in 57 seconds."));
    auto* window = windows.getWindow(norv::shell::Windows::shutdownReminder);
    window->resize(window->size());  // as laid out on screen
    const QColor desktop =
        appearance == norv::ui::Appearance::Dark ? QColor(0x30, 0x34, 0x3A) : QColor(0xD8, 0xDC, 0xE2);
    norv::test::hover(card()->card(), true);  // the close button shows under the pointer
    const QImage image = norv::test::renderWindowToPng(
        *window, std::string("curfew_reminder_window_") + norv::test::appearanceName(appearance), desktop);
    const QRect shown(card()->mapTo(window, QPoint(0, 0)), card()->size());
    EXPECT_TRUE(window->rect().contains(shown)) << "window " << window->width() << " wide, card " << shown.width();
    for (QWidget* part :
         std::initializer_list<QWidget*>{card()->card()->descriptionLabel(), card()->card()->actionRow()})
      EXPECT_TRUE(window->rect().contains(QRect(part->mapTo(window, QPoint(0, 0)), part->size())));
    for (QLabel* label : card()->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
      // Each non-empty label's ink must reach a contrast of at least 4.5 against the accent
      // background in the rendered image.
      EXPECT_GE(norv::test::inkContrast(image, area, norv::ui::backgroundAccentColor()), 4.5)
          << label->text().toStdString();
    }
    // An empty string means no widget in the window uses a font outside the kit's.
    EXPECT_EQ(norv::test::widgetsOutsideKitFont(*window), "");
  }
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
}

}  // namespace

// The curfew's card as the user sees it, hovered, in both looks: its close
// button inside the card's corner and actions that say what they do.
TEST(CurfewCard, ScreenshotsInBothLooks) {
  for (auto look : {norv::ui::Appearance::Light, norv::ui::Appearance::Dark}) {
    norv::test::KitAppearance kit{look};
    norv::core::ManualClock clock;
    // Built directly with 45 seconds, two actions with no-op callbacks, a no-op close and its own
    // clock, without a manager.
    norv::curfew::ShutdownReminderNotificationView card(
        45, {{norv::curfew::CurfewManager::kDelayTitle, [] {}}, {norv::curfew::CurfewManager::kCancelTitle, [] {}}},
        [] {}, clock);
    // Translucency lets the backdrop passed to the render show around the card's edges.
    card.setAttribute(Qt::WA_TranslucentBackground);
    card.resize(card.sizeHint());
    norv::test::hover(card.card(), true);
    const bool dark = look == norv::ui::Appearance::Dark;
    const QImage image = norv::test::renderToPng(card, dark ? "curfew_card_dark" : "curfew_card_light", {},
                                                 dark ? QColor(0x24, 0x26, 0x2C) : QColor(0x8A, 0x9B, 0xB5));
    auto* close = card.card()->closeButton();
    ASSERT_TRUE(close->isVisible());
    const QRect inCard(close->mapTo(&card, QPoint()), close->size());
    EXPECT_TRUE(QRect(QPoint(), card.size()).contains(inCard));
    // The close button starts past the card's middle, at its trailing side.
    EXPECT_GT(inCard.left(), card.width() / 2) << "at the trailing corner";
    QStringList titles;
    for (auto* button : card.card()->actionButtons()) titles << button->text();
    EXPECT_TRUE(titles.contains("Cancel shutdown")) << titles.join(", ").toStdString();
    // The cancel action has its full title, not a bare "Cancel".
    EXPECT_FALSE(titles.contains("Cancel"));
    EXPECT_FALSE(image.isNull());
  }
}
