/*
 * Tests the app-side daemon manager over scripted service status and registration, a real socket
 * client on a path in a temporary folder, file-backed user defaults and a fake alert manager. The
 * manager reads the status when built and again on refreshStatus(). installIfNeeded() uses that
 * status to choose between the approval window, a confirmation alert and an immediate
 * registration. Registrations wait in ScriptedRegistration until the test answers them, so each
 * step between asking and the system's answer can be checked. Sending and the silence check touch
 * the socket only while the status is enabled; a real server, or a listener that never replies, is
 * set up where a case needs one.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QLocalServer>
#include <QPushButton>
#include <QTest>

#include "app/daemon/DaemonInstallationApprovalPermissionView.h"
#include "app/daemon/DaemonManager.h"
#include "core/ipc/XPCClient.h"
#include "core/ipc/XPCServer.h"
#include "core/storage/UserDefaults.h"
#include "core/time/ManualClock.h"
#include "platform/CrashReporter.h"
#include "platform/DaemonServiceRegistration.h"
#include "platform/DaemonServiceStatus.h"
#include "shell/services/WindowManager.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

using norv::app::DaemonInstallationApprovalPermissionView;
using norv::app::DaemonManager;
using norv::platform::DaemonServiceStatus;
using Failure = norv::platform::ServiceRegistrationFailure;

namespace {

// The window id as a QString, the form WindowManager looks windows up by.
const QString kWindowId = QString::fromLatin1(DaemonManager::kInstallationApprovalWindowId);

// Reports whatever status the test set last, notRegistered until then.
struct ScriptedStatus final : norv::platform::IDaemonServiceStatus {
  DaemonServiceStatus value = DaemonServiceStatus::notRegistered;
  DaemonServiceStatus status() override { return value; }
};

// Keeps each registration's completion until the test answers it, as the system's prompt would.
struct ScriptedRegistration final : norv::platform::IDaemonServiceRegistration {
  // Completions waiting for an answer, oldest first.
  std::vector<Completion> pending;
  int attempts = 0;
  void registerService(Completion done) override {
    ++attempts;
    pending.push_back(std::move(done));
  }
  // Completes the oldest pending registration with the given failure, or with none for success;
  // when nothing waits, the ASSERT records a failure and returns from this helper only.
  void answer(std::optional<Failure> failure) {
    ASSERT_FALSE(pending.empty()) << "no registration is waiting";
    auto done = std::move(pending.front());
    pending.erase(pending.begin());
    done(std::move(failure));
  }
};

struct RecordingCrashReporter final : norv::platform::ICrashReporter {
  std::vector<std::string> reports;
  void start() override {}
  void report(const std::string& description) override { reports.push_back(description); }
};

struct CountingDelegate final : norv::app::DaemonManagerDelegate {
  int closes = 0;
  void daemonInstallationWindowDidClose() override { ++closes; }
};

struct Received final : norv::ipc::IXPCServerDelegate {
  std::vector<std::string> messages;
  void didReceiveMessage(const std::string& data) override { messages.push_back(data); }
};

class DaemonManagerTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, which this list follows: the socket lies in the test's
  // own temporary folder and the client is built on it.
  DaemonManagerTest()
      : folder(norv::test::makeTempDir("link")),
        socket(QString::fromStdString((folder / "daemon.sock").string())),
        xpc(clock, socket),
        defaults(norv::core::UserDefaultsOptions{folder / "defaults.json"}) {}

  // Built on the first call, so a test sets `status.value` before that; the status is read when
  // the manager is built.
  DaemonManager& manager() {
    if (!manager_) {
      manager_ = std::make_unique<DaemonManager>(
          DaemonManager::Services{xpc, status, registration, defaults, windows, alerts, crashes,
                                  [this] { return screen; }, [this](const QString& url) { opened.push_back(url); }});
      manager_->setDelegate(&delegate);
    }
    return *manager_;
  }
  // Null while the approval window is not open.
  DaemonInstallationApprovalPermissionView* approvalView() {
    auto* window = windows.getWindow(kWindowId);
    return window ? window->findChild<DaemonInstallationApprovalPermissionView*>() : nullptr;
  }

  std::filesystem::path folder;
  QString socket;
  norv::core::ManualClock clock;
  norv::ipc::XPCClient xpc;
  ScriptedStatus status;
  ScriptedRegistration registration;
  norv::core::UserDefaults defaults;
  norv::shell::WindowManager windows;
  norv::test::FakeAlertManager alerts;
  RecordingCrashReporter crashes;
  CountingDelegate delegate;
  std::optional<QRect> screen = QRect(0, 0, 1920, 1080);
  std::vector<QString> opened;
  // Declared last, so the manager is destroyed first, before the services it was given.
  std::unique_ptr<DaemonManager> manager_;
};

}  // namespace

TEST_F(DaemonManagerTest, ReadsWhetherTheServiceIsEnabledWhenBuiltAndOnRefresh) {
  status.value = DaemonServiceStatus::enabled;
  EXPECT_TRUE(manager().isDaemonEnabled());
  status.value = DaemonServiceStatus::notFound;
  // The enabled flag is kept from the build until refreshStatus().
  EXPECT_TRUE(manager().isDaemonEnabled()) << "no status is cached but this flag until the next refresh";
  manager().refreshStatus();
  EXPECT_FALSE(manager().isDaemonEnabled());
}

TEST_F(DaemonManagerTest, InstallIfNeededFollowsTheStatus) {
  // Needs approval: the window, 900 x 700 in the middle of the main screen, once.
  status.value = DaemonServiceStatus::requiresApproval;
  manager().installIfNeeded();
  // A second call while the window is open adds no window.
  manager().installIfNeeded();
  ASSERT_EQ(windows.windows().size(), 1u);
  // Centered on the 1920 x 1080 screen: (1920 - 900) / 2 = 510 and (1080 - 700) / 2 = 190.
  EXPECT_EQ(windows.getWindow(kWindowId)->geometry(), QRect(510, 190, 900, 700));
  EXPECT_EQ(registration.attempts, 0);
  windows.closeAll();

  // Not registered: ask first; "Cancel" records nothing and the next call asks again.
  status.value = DaemonServiceStatus::notRegistered;
  manager().installIfNeeded();
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "Enable Background Services");
  EXPECT_EQ(alerts.last().buttons, (std::vector<QString>{"Continue", "Cancel"}));
  // Button 1 is Cancel.
  alerts.press(1);
  EXPECT_EQ(registration.attempts, 0);
  EXPECT_FALSE(defaults.value("postpone_daemon_installation").has_value());
  manager().installIfNeeded();
  ASSERT_EQ(alerts.shown().size(), 2u);
  // Continue registers, and a refusal that needs approval opens the window.
  alerts.press(0);
  ASSERT_EQ(registration.attempts, 1);
  registration.answer(Failure{Failure::Kind::requiresApproval, "refused"});
  EXPECT_TRUE(windows.isOpen(kWindowId)) << "approval needed opens the approval window";
  windows.closeAll();

  // Enabled or not found: register at once; a missing unit is "Unable to install daemon.".
  for (auto value : {DaemonServiceStatus::enabled, DaemonServiceStatus::notFound}) {
    status.value = value;
    alerts.clear();
    manager().installIfNeeded();
    // Each of these statuses registers at once; a not-found failure gives one critical alert.
    registration.answer(Failure{Failure::Kind::notFound, "no unit"});
    ASSERT_EQ(alerts.shown().size(), 1u);
    EXPECT_EQ(alerts.last().title, "Unable to install daemon.");
    EXPECT_EQ(alerts.last().message, "An error occurred while enabling the daemon.");
    EXPECT_EQ(alerts.last().style, norv::shell::AlertStyle::critical);
  }
  status.value = DaemonServiceStatus::enabled;
  alerts.clear();
  manager().installIfNeeded();
  // Success gives no alert and no window.
  registration.answer(std::nullopt);
  EXPECT_TRUE(alerts.shown().empty());
  EXPECT_FALSE(windows.isOpen(kWindowId));
}

TEST_F(DaemonManagerTest, WithoutAScreenNoApprovalWindowIsShown) {
  // With no screen, the callback gives nothing to center on.
  screen.reset();
  status.value = DaemonServiceStatus::requiresApproval;
  manager().installIfNeeded();
  EXPECT_TRUE(windows.windows().empty());
}

TEST_F(DaemonManagerTest, ContinueWorksOnlyOnceTheUserApproved) {
  norv::test::QtLogCapture log;
  status.value = DaemonServiceStatus::requiresApproval;
  manager().showInstallationApprovalWindow();
  auto* view = approvalView();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->continueButton()->isEnabled());

  // This press both enables Continue and starts the first registration.
  view->openSystemSettingsButton()->click();
  EXPECT_TRUE(view->continueButton()->isEnabled());
  ASSERT_EQ(registration.attempts, 1) << "the system's prompt is the approval step";
  registration.answer(Failure{Failure::Kind::requiresApproval, "org.freedesktop.DBus.Error.AccessDenied: no"});

  // Continue registers again; a second refusal gives an alert and a log line, keeps the window
  // open and does not tell the delegate.
  view->continueButton()->click();
  registration.answer(Failure{Failure::Kind::requiresApproval, "org.freedesktop.DBus.Error.AccessDenied: no"});
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "Unable to continue.");
  EXPECT_TRUE(log.contains("An error occured when installing the daemon: org.freedesktop.DBus.Error.AccessDenied: no"));
  EXPECT_TRUE(windows.isOpen(kWindowId));
  EXPECT_EQ(delegate.closes, 0);

  // The user said yes to the prompt this time.
  view->openSystemSettingsButton()->click();
  // Set before the answer, so the next Continue finds the service enabled and registers no more.
  status.value = DaemonServiceStatus::enabled;
  registration.answer(std::nullopt);
  view->continueButton()->click();
  // Three registrations: two refusals and the approved one; Continue added none.
  EXPECT_EQ(registration.attempts, 3) << "an approval already given needs no second prompt";
  EXPECT_TRUE(log.contains("Norv daemon has been approved and installed."));
  EXPECT_TRUE(manager().isDaemonEnabled());
  EXPECT_FALSE(windows.isOpen(kWindowId));
  EXPECT_EQ(delegate.closes, 1);
}

TEST_F(DaemonManagerTest, DecliningAsksOnceMoreAndThenRemembersThePostponement) {
  status.value = DaemonServiceStatus::requiresApproval;
  manager().showInstallationApprovalWindow();
  // Declining asks for confirmation first.
  approvalView()->dontWantButton()->click();
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "Are you sure?");
  EXPECT_EQ(alerts.last().buttons,
            (std::vector<QString>{"Let Norv run in background", "Don't let Norv run in background"}));
  // Keeping it returns to the window and stores nothing.
  alerts.press(0);
  EXPECT_TRUE(windows.isOpen(kWindowId));
  EXPECT_FALSE(defaults.boolean("postpone_daemon_installation"));

  approvalView()->dontWantButton()->click();
  // Confirming the refusal stores the postponement in memory and in the defaults file, closes the
  // window and tells the delegate once.
  alerts.press(1);
  EXPECT_TRUE(defaults.boolean("postpone_daemon_installation"));
  EXPECT_EQ(
      norv::test::readFile(folder / "defaults.json").find("\"postpone_daemon_installation\":true") != std::string::npos,
      true);
  EXPECT_FALSE(windows.isOpen(kWindowId));
  EXPECT_EQ(delegate.closes, 1);
}

TEST_F(DaemonManagerTest, SendsOnlyWhileEnabledAndNeverFailsWithoutADaemon) {
  norv::test::QtLogCapture log;
  for (auto value :
       {DaemonServiceStatus::notRegistered, DaemonServiceStatus::requiresApproval, DaemonServiceStatus::notFound}) {
    // Each status that is not enabled is logged with its integer value, and nothing is sent.
    status.value = value;
    norv::test::runTask(manager().send(norv::ipc::XPCMessage::shutdownSystem()));
    EXPECT_TRUE(log.contains(
        QStringLiteral("Daemon is not enabled. Status: %1. Message will not be sent.").arg(static_cast<int>(value))));
  }
  EXPECT_FALSE(xpc.isConnected()) << "nothing was even tried";

  // Enabled, but nobody listens: logged, reported, dropped; the app goes on.
  status.value = DaemonServiceStatus::enabled;
  // Enabled with no server: the failure is logged and reported once, and send() still completes.
  norv::test::runTask(manager().send(norv::ipc::XPCMessage::shutdownSystem()));
  EXPECT_TRUE(log.contains("An error occured when sending message to daemon:"));
  EXPECT_EQ(crashes.reports.size(), 1u);

  // A daemon appears: the next send connects and exactly one message arrives.
  norv::ipc::PeerPolicy policy({::getuid()});
  // A real server that accepts peers with the test's own user id.
  norv::ipc::XPCServer server(socket, policy);
  Received received;
  server.setDelegate(&received);
  ASSERT_TRUE(server.start());
  norv::test::runTask(manager().send(norv::ipc::XPCMessage::trafficMonitoringSettingsDidUpdate()));
  EXPECT_TRUE(log.contains("Message has successfully been sent to daemon."));
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !received.messages.empty(); },
                                                     std::chrono::milliseconds(5000)));
  // A short extra wait, so a second, unexpected message would be seen.
  QTest::qWait(50);
  EXPECT_EQ(received.messages, (std::vector<std::string>{R"({"trafficMonitoringSettingsDidUpdate":{}})"}));
}

namespace {

// Stores the answer in `silent`, so the test can watch it while the call is still waiting.
QCoro::Task<> askWhetherSilent(DaemonManager& manager, std::optional<bool>& silent) {
  silent = co_await manager.isEnabledButNotAnswering();
}

}  // namespace

// What a session's start asks: is a daemon the user approved really there?
TEST_F(DaemonManagerTest, TellsAnEnabledDaemonThatDoesNotAnswerFromOneThatIsNotEnabled) {
  for (auto value :
       {DaemonServiceStatus::notRegistered, DaemonServiceStatus::requiresApproval, DaemonServiceStatus::notFound}) {
    status.value = value;
    // Not enabled gives false, without a connection attempt.
    EXPECT_FALSE(norv::test::runTask(manager().isEnabledButNotAnswering())) << static_cast<int>(value);
  }
  EXPECT_FALSE(xpc.isConnected()) << "nothing was even tried";

  status.value = DaemonServiceStatus::enabled;
  // Enabled with nothing on the socket counts as not answering.
  EXPECT_TRUE(norv::test::runTask(manager().isEnabledButNotAnswering())) << "no socket at all";

  {
    // A socket that takes the connection and never answers: silent once the ping times out.
    QLocalServer hung;
    // Accepts the connection but never replies.
    ASSERT_TRUE(hung.listen(socket));
    std::optional<bool> silent;
    auto asking = askWhetherSilent(manager(), silent);
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return hung.hasPendingConnections(); }));
    QCoreApplication::processEvents();
    // Connected but still waiting, so there is no answer yet.
    EXPECT_FALSE(silent);
    // The ping times out on the manual clock, so only advancing it by the timeout ends the wait.
    clock.advance(norv::ipc::kPingTimeout);
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return silent.has_value(); }));
    EXPECT_TRUE(*silent);
  }

  norv::ipc::PeerPolicy policy({::getuid()});
  norv::ipc::XPCServer server(socket, policy);
  // A real server answers the ping, so the daemon is not silent.
  ASSERT_TRUE(server.start());
  std::optional<bool> silent;
  auto asking = askWhetherSilent(manager(), silent);
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return silent.has_value(); }));
  EXPECT_FALSE(*silent) << "the daemon answered its ping";
}

TEST(DaemonManagerSocketTest, TheSocketPathComesFromTheEnvironmentWhenSet) {
  // Unset gives the built-in path and set gives the variable's value; it is unset again at the end
  // so no later test sees it.
  qunsetenv(DaemonManager::kSocketVariable);
  EXPECT_EQ(DaemonManager::socketPath(), "/run/com.brindlelabs.norv.daemon.sock");
  qputenv(DaemonManager::kSocketVariable, "/tmp/other.sock");
  EXPECT_EQ(DaemonManager::socketPath(), "/tmp/other.sock");
  qunsetenv(DaemonManager::kSocketVariable);
}
