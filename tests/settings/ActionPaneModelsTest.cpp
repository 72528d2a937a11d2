/*
 * Tests the view models behind the settings action panes: general settings, feedback,
 * troubleshooting, and the stop-everything sequence. Each fixture wires the real model to fakes
 * that count calls or journal steps. Async work moves forward only when the test pumps the Qt
 * event loop with settle, releases a held step, or fires a timer the fake exposes. Assertions
 * check both the model's own state and what reached the fakes: saved settings, autostart
 * registrations, daemon install requests and shown alerts.
 */
#include "allowances/IWebsiteAllowanceManager.h"
#include "blocking/IApplicationBlocker.h"
#include "blocking/IWebsiteBlocker.h"
#include "core/state/AppState.h"
#include "core/state/SettingsStore.h"
#include "core/storage/SettingsRepository.h"
#include "core/usecases/UseCases.h"
#include "curfew/ICurfewManager.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "settings/FeedbackViewModel.h"
#include "settings/GeneralSettingsViewModel.h"
#include "settings/StopEverything.h"
#include "settings/TroubleshootingViewModel.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeAutostartEntry.h"
#include "tests/support/FakeDaemonMessenger.h"
#include "tests/support/FakeFocus.h"
#include "tests/support/FakeHardwareId.h"
#include "tests/support/HeldStep.h"
#include "tests/support/PaneModelFakes.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>
#include <system_error>

namespace norv::settings {
namespace {

using Repository = test::RefusingSettingsRepository;

// Camera source the test sets by hand: devices() answers list and defaultDevice() answers
// fallback, so replacing list unplugs a device.
struct Cameras : ICameraDevices {
  std::vector<CameraDevice> list;
  std::optional<CameraDevice> fallback;
  std::vector<CameraDevice> devices() override { return list; }
  std::optional<CameraDevice> defaultDevice() override { return fallback; }
};

// The store wraps the refusing repository and the state wraps the store, all before the model that
// takes them. The same objects live through every loop case of a test, so each case resets what it
// depends on.
struct General : ::testing::Test {
  Repository repository;
  core::SettingsStore store{&repository};
  core::AppState state{store};
  test::FakeAlertManager alerts;
  test::FakeAutostartEntry app, agent;
  core::ToggleLaunchAtLoginUseCase launchUseCase{store, app};
  test::FakeDaemonMessenger daemon;
  Cameras cameras;
  test::Journal websitesApplied;
  test::FakeGlobalWebsiteBlocking websites{websitesApplied};
  GeneralSettingsViewModel model{{state, launchUseCase, agent, daemon, cameras, alerts, websites}};
};

// Each case turns auto-restart on from defaults. With the daemon enabled, the agent is registered
// with one call. With it off, the model asks the daemon for a user install and registers nothing.
// When registration fails, the setting goes back to false with exactly one alert and one agent
// call, so the revert does not run the handler again.
TEST_F(General, SwitchHandlersRegisterOnceAndRevertWithoutLooping) {
  struct Case {
    const char* name;
    bool daemon, agentFails, expectedSetting, expectedRegistered;
    int expectedCalls, expectedInstalls;
    std::size_t alerts;
  };
  for (const Case& c : {Case{"registers", true, false, true, true, 1, 0, 0},
                        Case{"daemon off: installs instead", false, false, true, false, 0, 1, 0},
                        Case{"refused: back off once", true, true, false, false, 1, 0, 1}}) {
    SCOPED_TRACE(c.name);
    // Both the saved copy and the live store return to defaults so the previous case's setting
    // cannot carry over.
    repository.saved = core::Settings::defaults();
    store.replace(core::Settings::defaults());
    // A fresh agent fake resets both registration and call count.
    agent = test::FakeAutostartEntry{};
    agent.fail = c.agentFails;
    daemon.enabled = c.daemon;
    daemon.userInstallRequests = 0;
    // Alerts pile up across cases, so each case counts the difference.
    const auto before = alerts.shown().size();
    model.toggleAutoRestart(true);
    EXPECT_EQ(model.autoRestartOnQuit(), c.expectedSetting);
    EXPECT_EQ(repository.saved.autoRestartOnQuit, c.expectedSetting);
    EXPECT_EQ(agent.registered, c.expectedRegistered);
    EXPECT_EQ(agent.calls(), c.expectedCalls);
    EXPECT_EQ(daemon.userInstallRequests, c.expectedInstalls);
    EXPECT_EQ(daemon.installRequests, 0) << "the user's ask, not the app's";
    EXPECT_EQ(alerts.shown().size() - before, c.alerts);
  }
  // Only the refused case showed an alert, so the last one is its message.
  EXPECT_EQ(alerts.last().message, "An unknown error occurred. Please try again.");

  // Turning it off unregisters even without the daemon.
  agent = test::FakeAutostartEntry{};
  // Registered beforehand so that unregistering is visible even with the daemon off.
  agent.registered = true;
  daemon.enabled = false;
  model.toggleAutoRestart(false);
  EXPECT_FALSE(agent.registered);

  // A refused autostart entry leaves the stored value, and it is tried once.
  app.fail = true;
  // The failed attempt leaves the model false after one call; a retry once the fake stops failing
  // registers the app and saves the setting.
  model.toggleLaunchAtLogin(true);
  EXPECT_FALSE(model.launchAtLogin());
  EXPECT_EQ(app.calls(), 1);
  app.fail = false;
  model.toggleLaunchAtLogin(true);
  EXPECT_TRUE(app.registered && repository.saved.launchAtLogin);
}

// While a session is active, reset and the auto-restart switch are both refused, so the saved
// curfew flag and the agent registration survive. After the session ends, a failing repository
// leaves the live settings unchanged and applies no website settings. A working one resets,
// applies websites once and unregisters both autostart entries.
TEST_F(General, ResetIsRefusedDuringASessionAndUndoesRegistrations) {
  model.toggleLaunchAtLogin(true);
  model.toggleAutoRestart(true);
  state.editSettings([](core::Settings& s) { s.curfewSettings.isEnabled = true; });
  state.setIsDeepWorkSessionActive(true);
  EXPECT_FALSE(model.canReset());
  EXPECT_FALSE(model.canChangeAutoRestart());
  model.resetSettings();
  model.toggleAutoRestart(false);
  EXPECT_TRUE(repository.saved.curfewSettings.isEnabled);
  EXPECT_TRUE(agent.registered);

  state.setIsDeepWorkSessionActive(false);
  // The refusing repository fails the reset's write.
  repository.fail = true;
  model.resetSettings();
  EXPECT_EQ(alerts.last().title, "An error occurred.");
  EXPECT_TRUE(state.settings().curfewSettings.isEnabled);
  EXPECT_TRUE(websitesApplied.empty());

  repository.fail = false;
  model.resetSettings();
  EXPECT_FALSE(repository.saved.curfewSettings.isEnabled);
  // The reset's website settings are in force at once, not at the next Apply.
  EXPECT_EQ(websitesApplied, test::Journal{"websites applied"});
  EXPECT_FALSE(app.registered);
  EXPECT_FALSE(agent.registered);
}

// Two emissions for two calls show the model passes on each change of the service. installDaemon
// counts as the user's request, not an automatic install.
TEST_F(General, TheBackgroundRowFollowsTheServiceAndItsButtonIsTheUsersAsk) {
  int changes = 0;
  QObject::connect(&model, &GeneralSettingsViewModel::changed, &model, [&] { ++changes; });
  for (const bool enabled : {false, true}) {
    daemon.setEnabled(enabled);
    EXPECT_EQ(model.isDaemonEnabled(), enabled);
  }
  EXPECT_EQ(changes, 2);
  model.installDaemon();
  EXPECT_EQ(daemon.userInstallRequests, 1);
  EXPECT_EQ(daemon.installRequests, 0);
}

// With no selection, the default device is chosen. A selection still in the list is kept. A
// selection whose device vanished falls back to the default. With no devices and no default, even
// an unknown id stays.
TEST_F(General, CameraChoiceKeepsAConnectedDeviceElseTakesTheDefault) {
  cameras.list = {{"usb-1", "Webcam"}, {"int-0", "Built-in"}};
  cameras.fallback = CameraDevice{"int-0", "Built-in"};
  model.selectDefaultCameraIfNeeded();
  EXPECT_EQ(repository.saved.cameraSettings.selectedCameraId, "int-0");
  model.selectCamera("usb-1");
  model.selectDefaultCameraIfNeeded();
  EXPECT_EQ(model.selectedCameraId(), "usb-1");
  cameras.list = {{"int-0", "Built-in"}};
  model.selectDefaultCameraIfNeeded();
  EXPECT_EQ(model.selectedCameraId(), "int-0");
  cameras = Cameras{};
  model.selectCamera("gone");
  model.selectDefaultCameraIfNeeded();
  EXPECT_EQ(model.selectedCameraId(), "gone");
}

// Several passes let work queued by an earlier pass run as well, such as a coroutine that resumes
// and then queues more.
void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A backend whose answer the test gives when it likes.
struct PendingFeedback : core::IFeedbackDataSource {
  struct Call {
    std::string uuid, message;
  };
  std::vector<Call> calls;
  // Points at the waiting send's timer and is null otherwise; finish uses it to end the wait.
  QTimer* answer = nullptr;
  std::optional<std::string> failure;
  QCoro::Task<> sendFeedback(std::string hardwareUUID, std::string message) override {
    calls.push_back({hardwareUUID, message});
    // The timer lives in the coroutine frame, so answer is valid only until the send resumes and
    // clears it.
    QTimer timer;
    timer.setSingleShot(true);
    answer = &timer;
    // An hour-long single shot keeps the send pending until finish restarts it with no delay.
    timer.start(std::chrono::hours(1));  // until the test answers
    co_await qCoro(timer).waitForTimeout();
    answer = nullptr;
    // Thrown after the wait, so the model sees the failure as the send's outcome.
    if (failure) throw std::runtime_error(*failure);
  }
  // Asserts a send is waiting, restarts its timer at zero, and pumps events until the send clears
  // answer (at most 20 rounds of 10 ms). It then settles so the model's follow-up runs.
  void finish() {
    ASSERT_TRUE(answer);
    answer->start(0);
    for (int i = 0; i < 20 && answer; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    settle();
  }
};

// characterCount counts what the user sees, not code units: the test expects family, the letter
// with its combining accent, and x to count as 3. The 10,000 limit applies to that count after
// trimming.
TEST(Feedback, LimitsCountWhatTheUserSeesOnTheTrimmedText) {
  PendingFeedback backend;
  test::FakeHardwareId hardware{"3f1c"};
  FeedbackViewModel model(backend, hardware);
  const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
  const QString accented = QStringLiteral("e\u0301");
  EXPECT_EQ(FeedbackViewModel::characterCount(family + accented + "x"), 3);

  struct Case {
    QString text;
    std::optional<QString> error;
  };
  // After trimming the leading blank and newline, 10,001 letters remain, one over the limit.
  const QString tooLong = QStringLiteral("  \n") + QString(10001, 'a');
  // The limit is written as the person's locale writes numbers.
  const QLocale before;
  // The German locale groups thousands with a dot, so the message reads 10.000.
  QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
  model.setFeedbackText(tooLong);
  model.sendFeedback();
  EXPECT_EQ(model.errorMessage(), QStringLiteral("Feedback must be 10.000 characters or less."));
  QLocale::setDefault(QLocale(QStringLiteral("en_US")));
  for (const Case& c : {Case{" \n\t ", QStringLiteral("Please enter your feedback before sending.")},
                        Case{tooLong, QStringLiteral("Feedback must be 10,000 characters or less.")},
                        Case{family.repeated(10001), QStringLiteral("Feedback must be 10,000 characters or less.")}}) {
    model.setFeedbackText(c.text);
    model.sendFeedback();
    EXPECT_EQ(model.errorMessage(), c.error);
    EXPECT_TRUE(backend.calls.empty());
  }
  // Restores the saved default locale so later tests do not inherit en_US.
  QLocale::setDefault(before);
  // Exactly 10,000 counted characters pass once trimmed, and only the trimmed text is sent.
  model.setFeedbackText(QStringLiteral("  ") + family.repeated(10000) + QStringLiteral("\n"));
  model.sendFeedback();
  ASSERT_EQ(backend.calls.size(), 1u);
  EXPECT_EQ(backend.calls[0].message, family.repeated(10000).toStdString());
  EXPECT_EQ(backend.calls[0].uuid, "3f1c");
  // Lets the pending send end before the backend and the model go out of scope.
  backend.finish();
}

// While a send is pending, canSend is false and a second sendFeedback makes no call. A failure
// ends loading, shows the error and keeps the text; a success clears the text. With no hardware
// id, the send fails at once without reaching the backend, so the call count stays at 2.
TEST(Feedback, OneSendAtATimeThatAlwaysEnds) {
  PendingFeedback backend;
  test::FakeHardwareId hardware{"3f1c"};
  FeedbackViewModel model(backend, hardware);
  model.setFeedbackText(QStringLiteral("The timer skipped a break."));
  model.sendFeedback();
  EXPECT_TRUE(model.isLoading());
  EXPECT_FALSE(model.canSend());
  model.sendFeedback();
  EXPECT_EQ(backend.calls.size(), 1u);
  backend.failure = "Host unreachable";
  backend.finish();
  EXPECT_FALSE(model.isLoading());
  EXPECT_EQ(model.errorMessage(), "Failed to send feedback: Host unreachable");
  EXPECT_EQ(model.feedbackText(), "The timer skipped a break.");

  backend.failure.reset();
  model.sendFeedback();
  // Starting a new send clears the previous error.
  EXPECT_FALSE(model.errorMessage());
  backend.finish();
  EXPECT_TRUE(model.isSuccessfullySent());
  EXPECT_TRUE(model.feedbackText().isEmpty());

  hardware.id.reset();
  model.setFeedbackText(QStringLiteral("again"));
  model.sendFeedback();
  EXPECT_FALSE(model.isLoading());
  EXPECT_EQ(model.errorMessage(), "An error occurred. Please contact us at support@brindlelabs.com.");
  EXPECT_EQ(backend.calls.size(), 2u);
}

// Counts runs, holds each one at pending until finish releases it, then answers received.
struct Stopper : IStopEverything {
  int runs = 0;
  bool received = true;
  test::HeldStep pending;
  QCoro::Task<bool> stopEverything() override {
    ++runs;
    co_await pending.wait();
    co_return received;
  }
  void finish() {
    ASSERT_TRUE(pending.isHeld());
    pending.release();
    settle();
  }
};

// Only the exact configured code, after trimming surrounding whitespace, starts the stop. Case,
// length and inner spaces all matter, and a wrong code keeps the typed text. While stopping,
// another execute is ignored. A stop the daemon received clears the code and shows the success
// alert; one it did not receive shows a different alert.
TEST(Troubleshooting, OnlyTheExactTrimmedCodeStopsAndSuccessNeedsTheDaemon) {
  Stopper stopper;
  test::FakeAlertManager alerts;
  TroubleshootingViewModel model("NORV#7150", stopper, alerts);
  const QString invalid = QStringLiteral("The code is invalid. You can obtain a valid code by contacting support.");
  for (const char* wrong : {"norv#7150", "NORV#715", "NORV#71500", "NORV #7150"}) {
    model.setCode(QString::fromLatin1(wrong));
    model.executeTroubleshootingCode();
    EXPECT_EQ(model.errorMessage(), invalid) << wrong;
    EXPECT_EQ(model.code(), wrong);
  }
  EXPECT_EQ(stopper.runs, 0);

  model.setCode(QStringLiteral("  NORV#7150\n"));
  model.executeTroubleshootingCode();
  EXPECT_FALSE(model.errorMessage());
  EXPECT_TRUE(model.isLoading());
  model.executeTroubleshootingCode();  // ignored while stopping
  EXPECT_EQ(stopper.runs, 1);
  stopper.finish();
  EXPECT_FALSE(model.isLoading());
  EXPECT_TRUE(model.code().isEmpty());
  // With the code cleared, there is nothing to execute.
  EXPECT_FALSE(model.canExecute());
  EXPECT_EQ(alerts.last().title, "All blocking stopped");

  stopper.received = false;
  model.setCode(QStringLiteral("NORV#7150"));
  model.executeTroubleshootingCode();
  stopper.finish();
  EXPECT_NE(alerts.last().title, "All blocking stopped");
  EXPECT_EQ(alerts.shown().size(), 2u);
}

// The closing alert must not depend on the model, which is destroyed before the stop finishes.
TEST(Troubleshooting, AStopThatEndsAfterItsPaneIsGoneStillShowsItsClosingAlert) {
  Stopper stopper;
  test::FakeAlertManager alerts;
  auto model = std::make_unique<TroubleshootingViewModel>("NORV#7150", stopper, alerts);
  model->setCode(QStringLiteral("NORV#7150"));
  model->executeTroubleshootingCode();
  model.reset();  // the user left the pane while the stop runs
  stopper.finish();
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "All blocking stopped");
}

// A blank entry trims to empty yet still does not match an empty configured code.
TEST(Troubleshooting, AnEmptyConfiguredCodeAcceptsNothing) {
  Stopper stopper;
  test::FakeAlertManager alerts;
  TroubleshootingViewModel model("", stopper, alerts);
  model.setCode(QStringLiteral(" "));
  model.executeTroubleshootingCode();
  EXPECT_EQ(stopper.runs, 0);
  EXPECT_TRUE(model.errorMessage());
}

}  // namespace
}  // namespace norv::settings

namespace norv::settings {
namespace {

// The sessions manager is stopped first, then the lift steps run in order. The daemon is asked to
// confirm delivery only when its dropped-message count did not rise during the stop. The result is
// true only when nothing was dropped and the daemon answered.
TEST(Troubleshooting, StopsEveryManagerInOrderAndReportsWhetherTheDaemonHeard) {
  const struct {
    const char* name;
    bool dropsAMessage;
    bool answers;
    bool received;
  } cases[] = {
      {"every message handed over, the daemon answers after them", false, true, true},
      {"a message dropped (service off, daemon away)", true, true, false},
      {"the daemon does not answer", false, false, false},
  };
  for (const auto& c : cases) {
    // Every manager the stop reaches, writing down when it was asked.
    test::Journal steps;
    test::FakeDeepWorkSessionsManager sessions{steps};
    test::FakeWebsiteBlocker websites{steps};
    test::FakeApplicationBlocker apps{steps};
    test::FakeCurfewManager curfew{steps};
    test::FakeWebsiteAllowanceManager allowances{steps};
    test::FakeBreakScheduler timer;
    test::FakeDaemonMessenger daemon{steps};
    // The link drops the session's stop notice, once it was sent.
    daemon.dropped = [&] { return std::uint64_t{7} + (c.dropsAMessage && !steps.empty() ? 1 : 0); };
    daemon.delivers = c.answers;
    // What the one place that applies what is in force lifts.
    const auto lift = [&]() -> QCoro::Task<> {
      co_await websites.unblock();
      apps.stop();
      curfew.stop();
      allowances.stop();
      timer.stop();
    };
    FocusStopEverything stop({sessions, lift, daemon});
    std::optional<bool> received;
    // An immediately invoked coroutine lambda takes its arguments by reference and writes the
    // answer into received, which outlives the task.
    [](FocusStopEverything& s, std::optional<bool>& out) -> QCoro::Task<> { out = co_await s.stopEverything(); }(
                                                             stop, received);
    settle();
    ASSERT_TRUE(received) << c.name;
    EXPECT_EQ(*received, c.received) << c.name;
    test::Journal all{"session stop", "website unblock", "apps stop", "curfew stop", "allowances stop"};
    // The daemon is asked once everything was sent, and not at all after a dropped message.
    if (!c.dropsAMessage) all.push_back("confirm delivery");
    EXPECT_EQ(steps, all) << c.name;
    // The break scheduler is stopped once in every case, including those that report failure.
    EXPECT_EQ(timer.stops, 1);
  }
}

}  // namespace
}  // namespace norv::settings
