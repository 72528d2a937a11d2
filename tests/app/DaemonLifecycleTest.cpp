// The app as launched, offscreen, over the composition root's real object
// graph, with systemd's manager played by a fake on a private system bus: what
// a launch asks of the daemon's service, what it shows, and the General pane's
// background row following the service live.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QtTest/QTest>

#include <memory>

#include "app/root/Application.h"
#include "app/statusbar/StatusBar.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "daemonlink/DaemonManager.h"
#include "settings/views/GeneralSettingsView.h"
#include "settings/views/SettingsView.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeSystemd.h"
#include "tests/support/InProcessApp.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"
#include "ui/controls/AlertDialog.h"

namespace {

using norv::app::Application;

// Scans top-level widgets and keeps the visible alert dialogs; hidden or closed ones do not count.
std::vector<norv::ui::AlertDialog*> visibleAlerts() {
  std::vector<norv::ui::AlertDialog*> alerts;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* alert = qobject_cast<norv::ui::AlertDialog*>(top); alert && alert->isVisible()) alerts.push_back(alert);
  return alerts;
}

std::vector<QString> shownAlerts() {
  std::vector<QString> titles;
  for (auto* alert : visibleAlerts()) titles.push_back(alert->titleLabel()->text());
  return titles;
}

// Presses each visible alert's first button; TearDown uses it so an alert left by one test is not
// seen by the next.
void closeAlerts() {
  for (auto* alert : visibleAlerts()) alert->buttons().first()->click();
}

// Matched by object name, which is the approval window's id.
bool approvalWindowShown() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->objectName() == norv::daemonlink::DaemonManager::kInstallationApprovalWindowId)
      return true;
  return false;
}

// Polls the condition while processing events, for up to ten seconds.
bool eventually(const std::function<bool()>& condition) {
  return norv::test::eventuallyProcessingEvents(condition, std::chrono::milliseconds(10000));
}

// Lets late reactions (a deferred ask, an alert) happen before asserting that none did.
void settle() {
  // The condition is never true, so this always spends the full 300 ms processing events.
  norv::test::eventuallyProcessingEvents([] { return false; }, std::chrono::milliseconds(300));
}

class DaemonLifecycle : public ::testing::Test {
 protected:
  // The fake systemd answers on the private bus under the name "systemd"; if it cannot, the test
  // stops here.
  void SetUp() override { ASSERT_TRUE(systemd.serveOn(bus.connect("systemd"))); }
  void TearDown() override { closeAlerts(); }

  // A later launch: the onboarding was done before.
  std::unique_ptr<Application> launch() {
    auto environment = norv::test::inProcessAppEnvironment(home);
    // Each launch gets its own connection name, app-1, app-2 and so on, counted in `launches`.
    environment.systemBus = bus.connect(QStringLiteral("app-%1").arg(++launches));
    norv::core::SharedDefaultsOptions options;
    options.file = norv::core::Constants::sharedDefaultsFile(home);
    // Written to the file before the app is built, so the app reads the onboarding as done; the
    // temporary SharedDefaults is gone again before the app starts.
    norv::core::SharedDefaults(options).set(norv::core::defaults_keys::kHasCompletedOnboarding, true);
    auto app = std::make_unique<Application>(environment);
    app->start();
    return app;
  }
  // How often the launches asked systemd for the unit file's state.
  qsizetype stateReads() const { return systemd.calls.filter(QStringLiteral("GetUnitFileState")).size(); }
  // Reads the file afresh on each call, so it sees what the app wrote.
  bool postponed() {
    norv::core::SharedDefaultsOptions options;
    options.file = norv::core::Constants::sharedDefaultsFile(home);
    return norv::core::SharedDefaults(options).boolean(norv::core::defaults_keys::kPostponeDaemonInstallation);
  }
  // Empty means the app asked systemd to change nothing.
  QStringList changes() const { return systemd.changingCalls(); }

  // Declared before `systemd`, so the fake is destroyed first and the bus after it.
  norv::test::PrivateDBus bus;
  norv::test::FakeSystemd systemd;
  std::filesystem::path home = norv::test::makeTempDir("daemon-lifecycle-home");
  int launches = 0;
};

// Opens settings from the status menu, waits for a visible SettingsView and clicks its General
// row; returns null if no settings window shows within ten seconds or the pane is not the General
// view.
norv::settings::GeneralSettingsView* openGeneralPane(Application& app) {
  app.statusBar()->settingsMenuItem()->trigger();
  norv::settings::SettingsView* view = nullptr;
  const bool shown = eventually([&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && (view = top->findChild<norv::settings::SettingsView*>())) return true;
    return false;
  });
  if (!shown) return nullptr;
  QTest::mouseClick(view->row(norv::settings::TabType::generalSettings), Qt::LeftButton);
  return qobject_cast<norv::settings::GeneralSettingsView*>(view->pane());
}

}  // namespace

TEST_F(DaemonLifecycle, ALaterLaunchWithTheServiceEnabledAndRunningAsksNothingAndShowsNothing) {
  auto app = launch();
  // Waits until the app's manager reads the unit as enabled before checking that nothing else
  // happened.
  ASSERT_TRUE(eventually([&] { return app->dependencies().daemonManager.isDaemonEnabled(); }));
  settle();
  EXPECT_TRUE(changes().isEmpty()) << systemd.calls.join('\n').toStdString();
  // Each call the fake recorded must end in "(no prompt)".
  for (const QString& call : systemd.calls) EXPECT_TRUE(call.endsWith("(no prompt)")) << call.toStdString();
  EXPECT_EQ(shownAlerts(), std::vector<QString>{});
  EXPECT_FALSE(approvalWindowShown());
  EXPECT_FALSE(postponed());
}

TEST_F(DaemonLifecycle, AnEnabledServiceThatIsNotRunningIsLeftToSystemdAndToldOnce) {
  // The unit stays enabled, but its active state is failed from the start.
  systemd.unit.active = QStringLiteral("failed");
  norv::test::QtLogCapture log{"com.brindlelabs.norv.app"};
  auto app = launch();
  ASSERT_TRUE(eventually(
      [&] { return log.contains("Norv's background service is enabled but not running; systemd starts it again."); }));
  // Restarted and failing again: still nothing asked, nothing said twice.
  systemd.setActiveState(QStringLiteral("activating"));
  // A restart attempt that fails again; the message must still appear only once.
  systemd.setActiveState(QStringLiteral("failed"));
  settle();
  EXPECT_EQ(log.count("Norv's background service is enabled but not running; systemd starts it again."), 1);
  EXPECT_TRUE(changes().isEmpty());
  EXPECT_EQ(shownAlerts(), std::vector<QString>{});
}

TEST_F(DaemonLifecycle, AMissingUnitIsToldOnceAndThenOnlyWhenTheUserAsks) {
  // With its file state cleared, the unit counts as missing.
  systemd.unit.fileState.clear();
  {
    // Scoped so the first app is destroyed before the second launch.
    auto first = launch();
    ASSERT_TRUE(eventually([] { return !shownAlerts().empty(); }));
    settle();
    EXPECT_EQ(shownAlerts(), std::vector<QString>{"Couldn't turn on the background service"});
    // Enabling a unit that is not there would ask for a password only to fail.
    EXPECT_TRUE(changes().isEmpty());
    closeAlerts();
  }
  // Reads are counted before the second launch, so the wait below ends only once that launch has
  // asked about the unit.
  const auto readsBefore = stateReads();
  auto second = launch();
  ASSERT_TRUE(eventually([&] { return stateReads() > readsBefore; }));
  settle();
  EXPECT_EQ(shownAlerts(), std::vector<QString>{}) << "a later launch leaves it to the user";

  // The user asks, from the General pane's background row.
  auto* pane = openGeneralPane(*second);
  ASSERT_NE(pane, nullptr);
  // With the unit missing, the background row stays clickable, so the user can ask again.
  ASSERT_TRUE(pane->backgroundButton()->isEnabled());
  QTest::mouseClick(pane->backgroundButton(), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return !shownAlerts().empty(); }));
  EXPECT_EQ(shownAlerts(), std::vector<QString>{"Couldn't turn on the background service"});
  EXPECT_TRUE(changes().isEmpty());
  pane->window()->close();
}

TEST_F(DaemonLifecycle, TheGeneralPanesBackgroundRowFollowsTheServiceWithoutReopening) {
  // The app's style and palette, as its entry point installs them, so both appearances render as shipped.
  norv::ui::installKit(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  for (auto appearance : {norv::ui::Appearance::Light, norv::ui::Appearance::Dark}) {
    const std::string look = appearance == norv::ui::Appearance::Dark ? "dark" : "light";
    SCOPED_TRACE(look);
    norv::ui::Theme::instance().setAppearanceOverride(appearance);
    // Each pass starts from an enabled unit.
    systemd.setUnitFileState(QStringLiteral("enabled"));
    auto app = launch();
    ASSERT_TRUE(eventually([&] { return app->dependencies().daemonManager.isDaemonEnabled(); }));
    auto* pane = openGeneralPane(*app);
    ASSERT_NE(pane, nullptr);
    QAbstractButton* row = pane->backgroundButton();
    QLabel* status = pane->backgroundStatus();
    EXPECT_TRUE(status->isVisibleTo(pane));
    EXPECT_EQ(status->text(), QStringLiteral("\u25CF Running"));
    // While the service runs, the status label takes the row's place and the row is disabled.
    EXPECT_FALSE(row->isVisibleTo(pane));
    EXPECT_FALSE(row->isEnabled());

    // Disabled by the administrator, then enabled again: the open pane follows.
    systemd.setUnitFileState(QStringLiteral("disabled"));
    // The open pane follows the unit file's state without being reopened; the wait ends when the
    // row turns enabled.
    ASSERT_TRUE(eventually([&] { return row->isEnabled(); }));
    EXPECT_TRUE(row->isVisibleTo(pane));
    EXPECT_FALSE(status->isVisibleTo(pane));
    // Kept for review for each appearance, with the row showing.
    norv::test::saveForReview(pane->window()->grab().toImage(), QString::fromStdString("general-daemon-off-" + look));
    systemd.setUnitFileState(QStringLiteral("enabled"));
    ASSERT_TRUE(eventually([&] { return !row->isEnabled(); }));
    EXPECT_TRUE(status->isVisibleTo(pane));
    EXPECT_FALSE(row->isVisibleTo(pane));
    norv::test::saveForReview(pane->window()->grab().toImage(), QString::fromStdString("general-daemon-on-" + look));
    pane->window()->close();
  }
  // Reset so later tests do not inherit the appearance.
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
  // Across both passes the app asked systemd for no change.
  EXPECT_TRUE(changes().isEmpty());
}
