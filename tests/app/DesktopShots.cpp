// Shows the app's screens as real windows on the display named by DISPLAY, under the
// window manager and the top panel that run there, and saves the whole screen after each:
//
//   desktop_shots OUTPUT_DIR light|dark [-reverse]
//
// scripts/desktop-shots.sh runs it under Xvfb with a window manager and a panel, at each
// screen size. The screens are the real ones over the tests' fakes; nothing is stored
// outside a temporary HOME.

#include "app/statusbar/StatusBar.h"
#include "blocking/views/WebsitesBlockerSettingsView.h"
#include "core/state/AppState.h"
#include "core/state/SettingsStore.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "core/time/QtTimerFactory.h"
#include "core/usecases/UseCases.h"
#include "onboarding/OnboardingViewModel.h"
#include "onboarding/views/OnboardingView.h"
#include "panes/PaneWidgets.h"
#include "sessions/views/DeepWorkSessionsSettingsView.h"
#include "sessions/views/SessionFormView.h"
#include "settings/views/SettingsPanes.h"
#include "settings/views/SettingsView.h"
#include "shell/countdown/RemainingTimeCountdownPanelView.h"
#include "tests/app/support/StatusMenuWorld.h"
#include "tests/onboarding/support/OnboardingFakes.h"
#include "tests/settings/support/SettingsWindowFixture.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBreakScheduler.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/FakeFeatures.h"
#include "tests/support/FakeSettingsWindowPresenter.h"
#include "tests/support/FakeStatusArea.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/KitTesting.h"
#include "ui/DesignTokens.h"
#include "ui/controls/AlertDialog.h"
#include "ui/controls/Controls.h"
#include "ui/panel/CountdownPanel.h"
#include "ui/panel/CountdownPanelView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

namespace {

using namespace norv;
using namespace std::chrono_literals;

// The X server, the window manager and the panel draw on their own time.
void settle(int ms) {
  const QDeadlineTimer until(ms);
  while (!until.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

struct Shots {
  QString dir;
  int taken = 0;
  void take(const QString& name) {
    settle(700);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (screen.save(path)) ++taken;
    std::printf("%s\n", qPrintable(path));
  }
};

QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A window placed at the centre of the work area, as the app places its own.
void showCentred(QWidget& window, QSize size) {
  window.resize(size.boundedTo(workArea().size() - QSize(0, 40)));
  const QRect area = workArea();
  window.move(area.center() - QPoint(window.width() / 2, window.height() / 2 + 20));
  window.show();
  window.raise();
  window.activateWindow();
}

// Another application's window, maximized: its title bar lies under the countdown panel.
struct Editor : QWidget {
  Editor() {
    setWindowTitle(QStringLiteral("Quarterly report \u2014 notes.txt \u2014 Text Editor"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit;
    text->setPlainText(QStringLiteral("Draft of the quarterly report.\n\nOpen questions:\n- figures for March\n"));
    layout->addWidget(text);
  }
};

void countdownPanel(Shots& shots) {
  Editor editor;
  editor.showMaximized();
  settle(400);
  core::QtTimerFactory timers;
  for (const auto& [desktop, name] : {std::pair{QStringLiteral("KDE"), QStringLiteral("countdown-panel-top")},
                                      std::pair{QStringLiteral("GNOME"), QStringLiteral("countdown-panel-gnome")}}) {
    ui::QtScreenGeometryProvider screens(desktop);
    ui::CountdownPanel panel(screens, [&timers] {
      return new shell::RemainingTimeCountdownPanelView(shell::kSessionEndsIn, 45 * 60 - 12, 45 * 60, timers);
    });
    panel.setCanExpand(false);
    panel.show();
    shots.take(name);
    panel.hide();
  }
}

// The status menu as the tray shows it during nothing, opened under the panel's right end.
void trayMenu(Shots& shots) {
  test::StatusMenuWorld world(app::IStatusArea::Kind::statusNotifier, QStringLiteral("KDE"));
  app::StatusBar& bar = world.bar;
  bar.setup();
  bar.rebuildMenu(true);
  bar.menu().popup(QPoint(workArea().right() - bar.menu().sizeHint().width() - 40, workArea().top() + 2));
  shots.take(QStringLiteral("tray-menu"));
  bar.menu().hide();
}

void onboardingWindow(Shots& shots) {
  test::OnboardingStores stores;
  core::ManualClock clock;
  QWidget window;
  window.setWindowTitle(QStringLiteral("Welcome to Norv"));
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  onboarding::OnboardingViewModel model(stores.defaults, stores.tracker);
  auto* pager = new onboarding::OnboardingView(model, {clock, clock});
  layout->addWidget(pager);
  showCentred(window, QSize(1024, 768));
  clock.advance(4s);
  for (int slide = 1; slide <= 3; ++slide) {
    if (slide > 1) QTest::mouseClick(pager->nextButton(), Qt::LeftButton, {}, pager->nextButton()->rect().center());
    clock.advance(2s);
    shots.take(QStringLiteral("onboarding-%1").arg(slide));
  }
}

void settingsWindow(Shots& shots) {
  test::PaneFakes fakes;
  // An entry too long for the panes, as a hand-edited file leaves it, in the global list and a session's.
  const std::string tooLong = "https://news.example.com/" + std::string(3000, 'p');
  fakes.state.editSettings([&](core::Settings& s) {
    s.websiteBlockerSettings.isEnabled = true;
    s.websiteBlockerSettings.domainsToBlock = {
        {core::Uuid::random(), "youtube.com"}, {core::Uuid::random(), "not a domain"}, {core::Uuid::random(), tooLong}};
    s.postureMonitoringSettings.isEnabled = false;
    auto session = core::DeepWorkSession::makeDefault();
    session.name = "Writing";
    session.websiteBlockerSettings.isEnabled = true;
    session.websiteBlockerSettings.domainsWhitelist = {{core::Uuid::random(), tooLong}};
    s.deepWorkSessions = {session};
  });
  settings::SettingsPanes panes(fakes.services());
  settings::SettingsView view([&](settings::TabType tab) { return panes.make(tab); },
                              test::PaneFakes::accountPicture());
  view.setWindowTitle(QStringLiteral("Norv"));
  showCentred(view, QSize(900, 700));

  view.select(settings::TabType::trafficMonitoring);
  if (auto* pane = qobject_cast<blocking::WebsitesBlockerSettingsView*>(view.pane())) {
    if (pane->applyButton()) pane->applyButton()->click();
    shots.take(QStringLiteral("blocking-list-error"));
    // A change not applied yet: Cancel and Apply in the footer; the entry too long for the pane named.
    pane->systemLevelRow()->control()->click();
    pane->scrollArea()->verticalScrollBar()->setValue(0);
    shots.take(QStringLiteral("blocking-unapplied"));
  }

  view.select(settings::TabType::postureMonitoring);
  shots.take(QStringLiteral("posture-pane-off"));
  view.select(settings::TabType::troubleshooting);
  shots.take(QStringLiteral("troubleshooting"));
  view.select(settings::TabType::feedback);
  shots.take(QStringLiteral("feedback"));

  view.select(settings::TabType::deepWorkSessions);
  settle(200);
  shots.take(QStringLiteral("sessions-entry-too-long"));
  if (auto* sessions = view.findChild<sessions::DeepWorkSessionsSettingsView*>()) {
    sessions->addButton()->click();
    if (auto* dialog = sessions->dialog()) {
      dialog->form()->saveButton()->click();
      shots.take(QStringLiteral("session-form-error"));
      dialog->reject();
    }
  }

  auto* alert = ui::AlertDialog::destructiveConfirmation(
      QStringLiteral("Delete \u201CWriting\u201D?"),
      QStringLiteral("The session and its schedule are deleted. This can\u2019t be undone."), ui::AlertIcon::warning,
      QStringLiteral("Cancel"), QStringLiteral("Delete"), &view);
  alert->show();
  shots.take(QStringLiteral("alert"));
  alert->reject();
}

}  // namespace

int main(int argc, char** argv) {
  // Qt's own -reverse lays every window out right to left.
  const bool reverse = argc == 4 && std::strcmp(argv[3], "-reverse") == 0;
  if ((argc != 3 && !reverse) || (std::strcmp(argv[2], "light") != 0 && std::strcmp(argv[2], "dark") != 0)) {
    std::fprintf(stderr, "usage: desktop_shots OUTPUT_DIR light|dark [-reverse]\n");
    return 2;
  }
  const char* display = std::getenv("DISPLAY");
  norv::test::setUpProcessEnvironment();  // a HOME of its own, no session bus
  if (!display) return 2;
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication app(argc, argv);
  norv::test::KitAppearance kit(std::strcmp(argv[2], "dark") == 0 ? norv::ui::Appearance::Dark
                                                                  : norv::ui::Appearance::Light);
  Shots shots{QString::fromLocal8Bit(argv[1])};
  QDir().mkpath(shots.dir);
  countdownPanel(shots);
  trayMenu(shots);
  onboardingWindow(shots);
  settingsWindow(shots);
  return shots.taken == 0 ? 1 : 0;
}
