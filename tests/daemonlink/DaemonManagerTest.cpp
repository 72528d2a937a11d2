/*
 * Checks how DaemonManager follows the service state, asks the user to enable the service, sends
 * and delivers messages, and probes whether an enabled daemon answers. Each test wires the manager
 * to fakes: a status whose value the test sets, a registration whose completions the test answers
 * one at a time, an alert manager whose buttons the test presses, and a ManualClock that moves
 * ping timeouts forward. The fixture builds the manager only on first use, so a test can set the
 * status or the screen before the manager reads them. A RecordingDaemon serves the real link
 * socket when a test needs a daemon that receives or answers.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>
#include <QLocalServer>
#include <QPushButton>
#include <QTest>

#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "daemonlink/DaemonLinkClient.h"
#include "daemonlink/DaemonLinkServer.h"
#include "daemonlink/DaemonManager.h"
#include "daemonlink/views/DaemonInstallationApprovalPermissionView.h"
#include "ports/CrashReporter.h"
#include "ports/DaemonServiceRegistration.h"
#include "ports/DaemonServiceStatus.h"
#include "shell/WindowManager.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeDaemonServiceStatus.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UnixSocketPeer.h"

using norv::daemonlink::DaemonInstallationApprovalPermissionView;
using norv::daemonlink::DaemonManager;
using norv::ports::DaemonServiceStatus;
using Failure = norv::ports::ServiceRegistrationFailure;

namespace {

// The window manager keys the approval window by this id, and the tests use it to find that window
// and to check whether it is open.
const QString kWindowId = QString::fromLatin1(DaemonManager::kInstallationApprovalWindowId);

// Keeps each registration's completion until the test answers it, as the system's prompt would.
struct ScriptedRegistration final : norv::ports::IDaemonServiceRegistration {
  // Completions wait here in arrival order; answer always resolves the oldest one first.
  std::vector<Completion> pending;
  // Counts every registerService call, answered or not, so a test can prove that no system prompt
  // was raised.
  int attempts = 0;
  void registerService(Completion done) override {
    ++attempts;
    pending.push_back(std::move(done));
  }
  // The completion is moved out and erased before it runs, so a completion that leads to another
  // registerService call only appends to pending and leaves the running one alone.
  void answer(std::optional<Failure> failure) {
    // In a void function a failed ASSERT returns at once, so no completion runs when nothing is
    // waiting.
    ASSERT_FALSE(pending.empty()) << "no registration is waiting";
    auto done = std::move(pending.front());
    pending.erase(pending.begin());
    done(std::move(failure));
  }
};

// The daemon's side of the link at `socket`, recording the message texts it is handed.
struct RecordingDaemon final {
  explicit RecordingDaemon(const QString& socket) : server(socket, policy) {
    // The connection's context object is the server, so the lambda is disconnected when the server
    // is destroyed; each received text is appended in arrival order.
    QObject::connect(&server, &norv::daemonlink::DaemonLinkServer::messageReceived, &server,
                     [this](const std::string& data) { messages.push_back(data); });
  }
  // Declared before server because members initialize in declaration order and the server is built
  // from this policy, which holds this process's own user id.
  norv::daemonlink::PeerPolicy policy{{::getuid()}};
  norv::daemonlink::DaemonLinkServer server;
  std::vector<std::string> messages;
};

class DaemonManagerTest : public ::testing::Test {
 protected:
  // Each test gets a fresh temporary folder holding the socket and the defaults file, so tests
  // share no socket path or stored setting. The link client is built on the manual clock, so its
  // ping timeouts move only when a test turns that clock.
  DaemonManagerTest()
      : folder(norv::test::makeTempDir("link")),
        socket(QString::fromStdString((folder / "daemon.sock").string())),
        daemonLink(clock, socket),
        defaults(norv::core::SharedDefaultsOptions{folder / "defaults.json"}) {}

  // Built lazily so a test can first change status.known, screen or other fakes. Services holds
  // references to fixture members, and the screen and opener lambdas read and write the fixture
  // through this, so the manager must not outlive the fixture.
  DaemonManager& manager() {
    if (!manager_) {
      manager_ = std::make_unique<DaemonManager>(
          DaemonManager::Services{daemonLink, status, registration, defaults, windows, alerts, crashes,
                                  [this] { return screen; }, [this](const QString& url) { opened.push_back(url); }});
      // Every installationWindowClosed emission adds one to windowCloses, which the tests compare
      // against how often the window should have closed.
      QObject::connect(manager_.get(), &DaemonManager::installationWindowClosed, manager_.get(),
                       [this] { ++windowCloses; });
    }
    return *manager_;
  }
  // The daemon's answer to the confirmation; a ping without a connection ends on the clock's next turn.
  std::optional<bool> confirmDelivery() {
    std::optional<bool> result;
    // The lambda coroutine runs until its first suspension and then writes into result through a
    // reference; its task is not kept.
    [](DaemonManager& m, std::optional<bool>& out) -> QCoro::Task<> { out = co_await m.confirmDelivery(); }(manager(),
                                                                                                            result);
    // Fires the timers already due on the manual clock, so a ping that has no connection can
    // finish without real time passing.
    clock.runDue();
    // Pumps the event loop for up to 5 seconds; if the answer never arrives, result stays empty
    // and the caller's comparison with true or false fails.
    norv::test::eventuallyProcessingEvents([&] { return result.has_value(); }, std::chrono::milliseconds(5000));
    return result;
  }
  // Returns null when no approval window is open or the window holds no such view.
  DaemonInstallationApprovalPermissionView* approvalView() {
    auto* window = windows.getWindow(kWindowId);
    return window ? window->findChild<DaemonInstallationApprovalPermissionView*>() : nullptr;
  }

  std::filesystem::path folder;
  QString socket;
  norv::core::ManualClock clock;
  norv::daemonlink::DaemonLinkClient daemonLink;
  // Starts as not registered; tests then change it through set, value, known and reachable.
  norv::test::FixedDaemonServiceStatus status{DaemonServiceStatus::notRegistered};
  ScriptedRegistration registration;
  norv::core::SharedDefaults defaults;
  norv::shell::WindowManager windows;
  norv::test::FakeAlertManager alerts;
  norv::test::RecordingCrashReporter crashes;
  int windowCloses = 0;
  // A 1920 by 1080 screen; the approval window's expected geometry is derived from it.
  std::optional<QRect> screen = QRect(0, 0, 1920, 1080);
  // Every URL the manager asks to open is recorded here in order.
  std::vector<QString> opened;
  // Declared last so it is destroyed first, before the services it refers to; a test resets it to
  // stand for the manager going away.
  std::unique_ptr<DaemonManager> manager_;
};

}  // namespace

TEST_F(DaemonManagerTest, FollowsTheServiceAsSystemdReportsIt) {
  // With the state not known yet the manager reports the service as not enabled.
  status.known = false;
  EXPECT_FALSE(manager().isDaemonEnabled());
  EXPECT_EQ(status.starts, 1) << "the manager follows the service from the start";
  int enabledChanges = 0;
  int stateChanges = 0;
  QObject::connect(&manager(), &DaemonManager::isDaemonEnabledChanged, &manager(), [&] { ++enabledChanges; });
  QObject::connect(&manager(), &DaemonManager::serviceStateChanged, &manager(), [&] { ++stateChanges; });

  // Each set changes the state and notifies the manager at once, so the checks below see the new
  // state on the next line.
  status.set(DaemonServiceStatus::enabled, true);
  EXPECT_TRUE(manager().isDaemonEnabled());
  EXPECT_TRUE(manager().isDaemonRunning());
  status.set(DaemonServiceStatus::enabled, false);
  EXPECT_TRUE(manager().isDaemonEnabled());
  EXPECT_FALSE(manager().isDaemonRunning());
  status.set(DaemonServiceStatus::notRegistered, false);
  EXPECT_FALSE(manager().isDaemonEnabled());
  // Enabled flips false to true on the first set, stays true on the second and turns false on the
  // third, which makes 2 changes; the service state changes on each of the 3 sets.
  EXPECT_EQ(enabledChanges, 2);
  EXPECT_EQ(stateChanges, 3);
}

TEST_F(DaemonManagerTest, TheAppsOwnAskFollowsTheService) {
  norv::test::QtLogCapture log{"com.brindlelabs.norv.app"};
  // One row per service state: the alert titles installIfNeeded should show, whether the approval
  // window opens, and whether the postponement flag gets stored.
  struct Case {
    const char* name;
    DaemonServiceStatus status;
    bool active;
    std::vector<QString> alerts;  // titles
    bool window;
    bool recorded;  // later launches leave the ask to the user
  } cases[] = {
      {"enabled and running: nothing", DaemonServiceStatus::enabled, true, {}, false, false},
      {"enabled, not running: left to systemd", DaemonServiceStatus::enabled, false, {}, false, false},
      {"not enabled: asks first",
       DaemonServiceStatus::notRegistered,
       false,
       {"Turn on the background service?"},
       false,
       true},
      {"masked: the approval window", DaemonServiceStatus::requiresApproval, false, {}, true, true},
      // Enabling a unit that is not there would ask for a password only to fail.
      {"no unit: told at once",
       DaemonServiceStatus::notFound,
       false,
       {"Couldn't turn on the background service"},
       false,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    status.set(c.status, c.active);
    // Clearing alerts and the stored postponement makes each case start as a first launch.
    alerts.clear();
    defaults.removeObject("postpone_daemon_installation");
    manager().installIfNeeded();
    std::vector<QString> titles;
    for (const auto& alert : alerts.shown()) titles.push_back(alert.title);
    EXPECT_EQ(titles, c.alerts);
    EXPECT_EQ(windows.isOpen(kWindowId), c.window);
    // installIfNeeded itself must never raise the system prompt; only a button the user presses
    // may do that.
    EXPECT_EQ(registration.attempts, 0) << "no system prompt the user did not ask for";
    EXPECT_EQ(defaults.boolean("postpone_daemon_installation"), c.recorded);
    // Closing every window keeps a window opened by one case out of the next case's checks.
    windows.closeAll();
  }
  // A service not running is told once, however often the app asks.
  status.set(DaemonServiceStatus::enabled, false);
  // The second case in the loop already met an enabled service that is not running, so a second
  // log line here would mean the manager did not remember having said it.
  manager().installIfNeeded();
  EXPECT_EQ(log.count("Norv's background service is enabled but not running; systemd starts it again."), 1);
}

TEST_F(DaemonManagerTest, AnAskBeforeSystemdAnsweredWaitsForTheAnswer) {
  status.known = false;
  // While the state is unknown the manager neither asks nor stores the postponement; it decides
  // once the first state arrives.
  manager().installIfNeeded();
  EXPECT_TRUE(alerts.shown().empty());
  EXPECT_FALSE(defaults.boolean("postpone_daemon_installation"));
  status.set(DaemonServiceStatus::notRegistered, false);
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "Turn on the background service?");
  // A later change of state must not show the question again.
  status.set(DaemonServiceStatus::notRegistered, true);
  EXPECT_EQ(alerts.shown().size(), 1u) << "decided once";
}

TEST_F(DaemonManagerTest, TheUsersAskRunsTheApprovalEveryTimeAndRecordsNothing) {
  status.set(DaemonServiceStatus::notRegistered, false);
  manager().installOnRequest();
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().buttons, (std::vector<QString>{"Continue", "Cancel"}));
  // Index 1 is Cancel, which closes the question without a prompt and without storing anything.
  alerts.press(1);  // "Cancel" records nothing
  EXPECT_EQ(registration.attempts, 0);
  manager().installOnRequest();
  ASSERT_EQ(alerts.shown().size(), 2u);
  // The key must be absent, not merely false: asking on request never writes the postponement.
  EXPECT_FALSE(defaults.value("postpone_daemon_installation").has_value());

  // "Continue": the system's prompt; a refusal opens the approval window.
  alerts.press(0);
  ASSERT_EQ(registration.attempts, 1);
  // A requiresApproval answer leads to the approval window rather than to an alert.
  registration.answer(Failure{Failure::Kind::requiresApproval, "refused"});
  EXPECT_TRUE(windows.isOpen(kWindowId));
  // The window is centred on the screen: (1920 − 900) / 2 = 510 and (1080 − 700) / 2 = 190.
  EXPECT_EQ(windows.getWindow(kWindowId)->geometry(), QRect(510, 190, 900, 700));
  manager().installOnRequest();
  // A request made while the approval window is open does not add a second window.
  EXPECT_EQ(windows.windows().size(), 1u) << "one approval window at a time";
  windows.closeAll();

  // Any other failure of the prompt's step.
  manager().installOnRequest();
  alerts.press(0);
  // A failure of unknown kind is shown with the text for DaemonError::unknown, in the critical
  // style.
  registration.answer(Failure{Failure::Kind::unknown, "org.freedesktop.DBus.Error.NoReply"});
  EXPECT_EQ(alerts.last().title, "Couldn't turn on the background service");
  EXPECT_EQ(alerts.last().message, DaemonManager::failureText(norv::daemonlink::DaemonError::unknown).message);
  EXPECT_EQ(alerts.last().style, norv::shell::AlertStyle::critical);

  // Approved: nothing more to do; an enabled service asks nothing.
  manager().installOnRequest();
  alerts.press(0);
  // Answering with no failure means the prompt succeeded; the enabled state that follows makes any
  // later request a no-op.
  registration.answer(std::nullopt);
  status.set(DaemonServiceStatus::enabled, true);
  const auto shown = alerts.shown().size();
  manager().installOnRequest();
  EXPECT_EQ(alerts.shown().size(), shown);
  EXPECT_FALSE(windows.isOpen(kWindowId));
  // Three attempts, one for each Continue press; the final request raised none.
  EXPECT_EQ(registration.attempts, 3);
}

TEST_F(DaemonManagerTest, WithoutAScreenNoApprovalWindowIsShown) {
  // An empty screen means the manager has nowhere to place the approval window, so it opens none.
  screen.reset();
  status.set(DaemonServiceStatus::requiresApproval, false);
  manager().installIfNeeded();
  EXPECT_TRUE(windows.windows().empty());
}

TEST_F(DaemonManagerTest, AllowAsksTheSystemAndClosesTheWindowOnceApproved) {
  norv::test::QtLogCapture log;
  status.set(DaemonServiceStatus::requiresApproval, false);
  manager().showInstallationApprovalWindow();
  auto* view = approvalView();
  ASSERT_NE(view, nullptr);

  // The prompt refused (or dismissed): told why and what next; the window stays.
  view->allowButton()->click();
  ASSERT_EQ(registration.attempts, 1) << "the system's prompt is the approval step";
  // A refused prompt shows the requiresApproval text to the user, while the system's raw
  // description goes only to the log.
  registration.answer(Failure{Failure::Kind::requiresApproval, "org.freedesktop.DBus.Error.AccessDenied: no"});
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().message, DaemonManager::failureText(norv::daemonlink::DaemonError::requiresApproval).message);
  EXPECT_TRUE(
      log.contains("An error occurred when installing the daemon: org.freedesktop.DBus.Error.AccessDenied: no"));
  EXPECT_TRUE(windows.isOpen(kWindowId));
  // The window stays open after a refusal so the user can try again.
  EXPECT_EQ(windowCloses, 0);

  // The user said yes to the prompt this time.
  view->allowButton()->click();
  registration.answer(std::nullopt);
  EXPECT_EQ(registration.attempts, 2);
  EXPECT_TRUE(log.contains("Norv daemon has been approved and installed."));
  EXPECT_FALSE(windows.isOpen(kWindowId));
  // Approval closes the window and emits installationWindowClosed exactly once, with no new alert.
  EXPECT_EQ(windowCloses, 1);
  EXPECT_EQ(alerts.shown().size(), 1u);
}

TEST_F(DaemonManagerTest, AnAlreadyApprovedServiceNeedsNoSecondPrompt) {
  status.set(DaemonServiceStatus::requiresApproval, false);
  manager().showInstallationApprovalWindow();
  // The service became enabled while the window was open; pressing Allow must notice that before
  // raising a prompt.
  status.set(DaemonServiceStatus::enabled, true);  // approved elsewhere meanwhile
  approvalView()->allowButton()->click();
  // No attempt: the manager reads the current state first and just closes the window.
  EXPECT_EQ(registration.attempts, 0);
  EXPECT_TRUE(manager().isDaemonEnabled());
  EXPECT_FALSE(windows.isOpen(kWindowId));
  EXPECT_EQ(windowCloses, 1);
}

TEST_F(DaemonManagerTest, AFailedStartNamesItsCauseAndTheNextStep) {
  norv::test::QtLogCapture log;
  // Each failure kind paired with fragments its alert must contain: the cause and the next step,
  // both in the user's words.
  struct Case {
    const char* name;
    Failure failure;
    const char* cause;     // in the user's words
    const char* nextStep;  // what to do about it
  } cases[] = {
      {"no unit",
       {Failure::Kind::notFound, "org.freedesktop.systemd1.NoSuchUnit: Unit x not found."},
       "is not installed on this computer",
       "Reinstall Norv"},
      {"refused",
       {Failure::Kind::requiresApproval, "org.freedesktop.DBus.Error.AccessDenied: no"},
       "did not give permission",
       "enter an administrator's password"},
      {"anything else",
       {Failure::Kind::unknown, "org.freedesktop.DBus.Error.NoReply: timeout"},
       "could not start Norv's background service",
       "Try again in General settings"},
  };
  status.set(DaemonServiceStatus::requiresApproval, false);
  manager().showInstallationApprovalWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    alerts.clear();
    approvalView()->allowButton()->click();
    registration.answer(c.failure);
    ASSERT_EQ(alerts.shown().size(), 1u);
    const auto& alert = alerts.last();
    EXPECT_EQ(alert.title, "Couldn't turn on the background service");
    EXPECT_TRUE(alert.message.contains(QString::fromUtf8(c.cause))) << alert.message.toStdString();
    EXPECT_TRUE(alert.message.contains(QString::fromUtf8(c.nextStep))) << alert.message.toStdString();
    // The alert is for the user and must not contain the word daemon or the system's error names;
    // the system's description must still reach the log.
    EXPECT_FALSE(alert.message.contains("daemon")) << "the user's word is background service";
    EXPECT_FALSE(alert.message.contains("org.freedesktop")) << "the system's words go to the log";
    EXPECT_TRUE(log.contains(QString::fromStdString(c.failure.description)));
    EXPECT_TRUE(windows.isOpen(kWindowId));
  }
  // From the General pane or the first run, a unit that is not there is told the same way.
  windows.closeAll();
  alerts.clear();
  status.set(DaemonServiceStatus::notFound, false);
  manager().installOnRequest();
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_TRUE(alerts.last().message.contains("is not installed on this computer"));
  // Still the three attempts from the loop's clicks: a request with no unit shows the alert
  // without raising a prompt.
  EXPECT_EQ(registration.attempts, 3) << "no prompt for a unit that is not there";
  // No systemd to ask: that is what the user is told, not to reinstall.
  alerts.clear();
  // With systemd unreachable, a not-found state means the manager could not ask, so the message
  // says that instead of advising a reinstall.
  status.reachable = false;
  status.set(DaemonServiceStatus::notFound, false);
  manager().installOnRequest();
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_TRUE(alerts.last().message.contains("could not reach systemd")) << alerts.last().message.toStdString();
  EXPECT_FALSE(alerts.last().message.contains("Reinstall"));
  EXPECT_EQ(registration.attempts, 3);
}

TEST_F(DaemonManagerTest, DecliningAsksOnceMoreAndThenRemembersThePostponement) {
  status.set(DaemonServiceStatus::requiresApproval, false);
  manager().showInstallationApprovalWindow();
  // Not now does not close the window; it first asks whether the user is sure.
  approvalView()->notNowButton()->click();
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "Are you sure?");
  EXPECT_EQ(alerts.last().buttons,
            (std::vector<QString>{"Let Norv run in background", "Don't let Norv run in background"}));
  // Index 0 keeps the service on offer: the window stays open and nothing is stored.
  alerts.press(0);
  EXPECT_TRUE(windows.isOpen(kWindowId));
  EXPECT_FALSE(defaults.boolean("postpone_daemon_installation"));

  approvalView()->notNowButton()->click();
  // Index 1 declines: the postponement is stored and the window closes.
  alerts.press(1);
  EXPECT_TRUE(defaults.boolean("postpone_daemon_installation"));
  // Reads defaults.json itself so the flag is seen in the stored file and not only through the
  // defaults object.
  EXPECT_EQ(
      norv::test::readFile(folder / "defaults.json").find("\"postpone_daemon_installation\":true") != std::string::npos,
      true);
  EXPECT_FALSE(windows.isOpen(kWindowId));
  EXPECT_EQ(windowCloses, 1);
}

TEST_F(DaemonManagerTest, SendsOnlyWhileEnabledAndNeverFailsWithoutADaemon) {
  norv::test::QtLogCapture log;
  for (auto value :
       {DaemonServiceStatus::notRegistered, DaemonServiceStatus::requiresApproval, DaemonServiceStatus::notFound}) {
    // Each state other than enabled: the send is skipped, and the log names the state by its
    // numeric value.
    status.set(value, false);
    norv::test::runTask(manager().send(norv::daemonlink::DaemonLinkMessage::shutdownSystem()));
    EXPECT_TRUE(log.contains(
        QStringLiteral("Daemon is not enabled. Status: %1. Message will not be sent.").arg(static_cast<int>(value))));
  }
  // None of the three sends even tried to connect the link.
  EXPECT_FALSE(daemonLink.isConnected()) << "nothing was even tried";
  // Each skipped send counts as dropped: 3 so far.
  EXPECT_EQ(manager().droppedMessages(), 3u);
  EXPECT_EQ(confirmDelivery(), false);

  // Enabled, but nobody listens: logged, reported, dropped; the app goes on.
  status.set(DaemonServiceStatus::enabled, true);
  norv::test::runTask(manager().send(norv::daemonlink::DaemonLinkMessage::shutdownSystem()));
  EXPECT_TRUE(log.contains("An error occurred when sending message to daemon:"));
  EXPECT_EQ(crashes.reports.size(), 1u);
  EXPECT_EQ(manager().droppedMessages(), 4u);
  EXPECT_EQ(confirmDelivery(), false);

  // A daemon appears: the next send connects and exactly one message arrives,
  // read before the daemon answers the confirmation.
  RecordingDaemon received(socket);
  ASSERT_TRUE(received.server.start());
  // Once a daemon listens, the next send connects and delivers; the dropped count stays at 4.
  norv::test::runTask(manager().send(norv::daemonlink::DaemonLinkMessage::trafficMonitoringSettingsDidUpdate()));
  EXPECT_TRUE(log.contains("Message has successfully been sent to daemon."));
  EXPECT_EQ(manager().droppedMessages(), 4u);
  // A true confirmation means the daemon took the message, so the exact JSON text can be compared
  // on the next line.
  EXPECT_EQ(confirmDelivery(), true);
  EXPECT_EQ(received.messages, (std::vector<std::string>{R"({"trafficMonitoringSettingsDidUpdate":{}})"}));
}

// A message whose loss must be reported: dropped quietly only while the service is off; an enabled
// service whose daemon cannot be reached fails the delivery with the words for the user.
TEST_F(DaemonManagerTest, DeliveryFailsOnlyWhenAnEnabledDaemonCannotBeReached) {
  const auto start =
      norv::daemonlink::DaemonLinkMessage::deepWorkSessionHasStarted("A3B1C2D4-0000-4E5F-8A9B-0123456789AB");
  // With the service off, deliver drops the message quietly and does not throw.
  status.set(DaemonServiceStatus::notRegistered, false);
  EXPECT_NO_THROW(norv::test::runTask(manager().deliver(start)));
  EXPECT_EQ(manager().droppedMessages(), 1u);

  status.set(DaemonServiceStatus::enabled, true);
  // Enabled with nothing listening: deliver throws DaemonUnreachableError carrying kNotAnswering,
  // and the message still counts as dropped.
  try {
    norv::test::runTask(manager().deliver(start));
    ADD_FAILURE() << "delivered to nobody";
  } catch (const norv::ports::DaemonUnreachableError& error) {
    EXPECT_STREQ(error.what(), DaemonManager::kNotAnswering);
  }
  EXPECT_EQ(manager().droppedMessages(), 2u);

  RecordingDaemon received(socket);
  ASSERT_TRUE(received.server.start());
  EXPECT_NO_THROW(norv::test::runTask(manager().deliver(start)));
  EXPECT_EQ(confirmDelivery(), true);
  // The daemon receives exactly the encoded form of the message that was delivered.
  EXPECT_EQ(received.messages, std::vector<std::string>{norv::daemonlink::encodeDaemonLinkMessage(start)});
}

// The daemon's end stops reading and nothing listens any more: the write fails, and
// the reconnect too. Once logged "Message has successfully been sent to daemon." and
// returned as a success, so a session's start passed its delivery check.
TEST_F(DaemonManagerTest, AWriteTheDaemonsSocketRefusesFailsTheDelivery) {
  norv::test::QtLogCapture log;
  status.set(DaemonServiceStatus::enabled, true);
  // A raw socket peer stands in for the daemon, so the test can make its end stop reading.
  norv::test::UnixSocketPeer listener;
  norv::test::UnixSocketPeer daemonEnd;
  ASSERT_TRUE(listener.listen(socket.toStdString()));
  daemonLink.connect();
  ASSERT_TRUE(daemonLink.isConnected());
  ASSERT_TRUE(listener.accept(daemonEnd));
  // Shutting the reading side and then removing the listener and its socket file makes both the
  // write and any reconnect fail.
  ASSERT_EQ(::shutdown(daemonEnd.fd(), SHUT_RD), 0);
  listener.close();
  std::filesystem::remove(socket.toStdString());

  const auto start =
      norv::daemonlink::DaemonLinkMessage::deepWorkSessionHasStarted("A3B1C2D4-0000-4E5F-8A9B-0123456789AB");
  try {
    norv::test::runTask(manager().deliver(start));
    ADD_FAILURE() << "a write the daemon never took was delivered";
  } catch (const norv::ports::DaemonUnreachableError& error) {
    EXPECT_STREQ(error.what(), DaemonManager::kNotAnswering);
  }
  // A failed write must not log success; it logs the error and drops the message.
  EXPECT_FALSE(log.contains("Message has successfully been sent to daemon."));
  EXPECT_TRUE(log.contains("An error occurred when sending message to daemon:"));
  EXPECT_EQ(manager().droppedMessages(), 1u);
}

TEST_F(DaemonManagerTest, ASendBeforeSystemdAnsweredWaitsForTheAnswer) {
  // The send cannot go anywhere until the service's state is known.
  status.known = false;
  RecordingDaemon received(socket);
  ASSERT_TRUE(received.server.start());
  bool sent = false;
  [](DaemonManager& m, bool& done) -> QCoro::Task<> {
    co_await m.send(norv::daemonlink::DaemonLinkMessage::applicationBlockingSettingsDidUpdate());
    done = true;
  }(manager(), sent);
  // One pass of the event loop is not enough: the send is still waiting for the state.
  QCoreApplication::processEvents();
  EXPECT_FALSE(sent);
  // Reporting enabled releases the waiting send, which then connects and writes.
  status.set(DaemonServiceStatus::enabled, true);
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !received.messages.empty(); },
                                                     std::chrono::milliseconds(5000)));
  EXPECT_TRUE(sent);
  EXPECT_EQ(received.messages, (std::vector<std::string>{R"({"applicationBlockingSettingsDidUpdate":{}})"}));
}

// Quitting before systemd answered ends what waited for the answer: a send returns, a delivery fails.
TEST_F(DaemonManagerTest, WhatWaitsForSystemdEndsWhenTheManagerGoes) {
  // Both calls below start while the state is unknown, so both suspend waiting for it.
  status.known = false;
  bool sent = false;
  std::optional<std::string> failure;
  [](DaemonManager& m, bool& done) -> QCoro::Task<> {
    co_await m.send(norv::daemonlink::DaemonLinkMessage::applicationBlockingSettingsDidUpdate());
    done = true;
  }(manager(), sent);
  [](DaemonManager& m, std::optional<std::string>& error) -> QCoro::Task<> {
    try {
      co_await m.deliver(norv::daemonlink::DaemonLinkMessage::applicationBlockingSettingsDidUpdate());
    } catch (const norv::ports::DaemonUnreachableError& e) {
      error = e.what();
    }
  }(manager(), failure);
  QCoreApplication::processEvents();
  EXPECT_FALSE(sent);
  EXPECT_FALSE(failure);
  // Destroying the manager releases both waits: the send returns normally, and the delivery throws
  // the quitting message.
  manager_.reset();
  EXPECT_TRUE(sent);
  EXPECT_EQ(failure, std::optional<std::string>("Norv is quitting."));
}

namespace {

// The result is written through a reference; callers keep the returned task alive in a local while
// they wait.
QCoro::Task<> askWhetherSilent(DaemonManager& manager, std::optional<bool>& silent) {
  silent = co_await manager.isEnabledButNotAnswering();
}

}  // namespace

// What a session's start asks: is a daemon the user approved really there?
TEST_F(DaemonManagerTest, TellsAnEnabledDaemonThatDoesNotAnswerFromOneThatIsNotEnabled) {
  for (auto value :
       {DaemonServiceStatus::notRegistered, DaemonServiceStatus::requiresApproval, DaemonServiceStatus::notFound}) {
    // For states other than enabled the answer is false at once, without touching the link.
    status.value = value;
    EXPECT_FALSE(norv::test::runTask(manager().isEnabledButNotAnswering())) << static_cast<int>(value);
  }
  EXPECT_FALSE(daemonLink.isConnected()) << "nothing was even tried";

  status.value = DaemonServiceStatus::enabled;
  // Enabled with no socket at all counts as enabled but not answering.
  EXPECT_TRUE(norv::test::runTask(manager().isEnabledButNotAnswering())) << "no socket at all";

  {
    // A socket that takes the connection and never answers: silent once the ping times out.
    QLocalServer hung;
    ASSERT_TRUE(hung.listen(socket));
    std::optional<bool> silent;
    auto asking = askWhetherSilent(manager(), silent);
    // The probe has connected, but the hung server never replies, so no answer arrives before the
    // timeout.
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return hung.hasPendingConnections(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(silent);
    // Moving the manual clock by the ping timeout makes the unanswered ping fail, so the answer
    // becomes true.
    clock.advance(norv::daemonlink::kPingTimeout);
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return silent.has_value(); }));
    EXPECT_TRUE(*silent);
  }

  norv::daemonlink::PeerPolicy policy({::getuid()});
  norv::daemonlink::DaemonLinkServer server(socket, policy);
  ASSERT_TRUE(server.start());
  std::optional<bool> silent;
  auto asking = askWhetherSilent(manager(), silent);
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return silent.has_value(); }));
  // A real server answers the ping, so the daemon is not silent.
  EXPECT_FALSE(*silent) << "the daemon answered its ping";
}

TEST(DaemonManagerSocketTest, TheSocketPathComesFromTheEnvironmentWhenSet) {
  // With the variable unset the built-in path is used; set, its value is returned as is.
  qunsetenv(DaemonManager::kSocketVariable);
  EXPECT_EQ(DaemonManager::socketPath(), "/run/com.brindlelabs.norv.daemon.sock");
  qputenv(DaemonManager::kSocketVariable, "/tmp/other.sock");
  EXPECT_EQ(DaemonManager::socketPath(), "/tmp/other.sock");
  // Unset again so later tests in the process see the built-in path.
  qunsetenv(DaemonManager::kSocketVariable);
}
