#include "app/root/Application.h"

#include <QApplication>
#include <QEvent>
#include <QSessionManager>

#include "app/coordinator/AppCoordinator.h"
#include "app/root/AppActivation.h"
#include "app/statusbar/StatusBar.h"
#include "app/statusbar/StatusBarViewModel.h"
#include "breaks/IBreakManager.h"
#include "breaks/IBreakReminderPresenter.h"
#include "core/storage/Constants.h"
#include "linux/StartupPages.h"
#include "onboarding/IOnboardingPresenter.h"
#include "ports/CrashReporter.h"
#include "shell/AppLog.h"

namespace norv::app {

Application::Application(const AssemblyEnvironment& environment, QObject* parent)
    : QObject(parent), environment_(environment), dependencies_(Assembly::build(store_, environment)) {
  if (qApp) {
    qApp->installEventFilter(this);
    // The desktop session is ending (log-out, shutdown): never stand in its way.
    if (auto* gui = qobject_cast<QGuiApplication*>(qApp)) {
      connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        qCInfo(lcNorvApp) << "The desktop session is ending: Norv quits with it";
        allowTermination();
      });
    }
  }
}

Application::~Application() {
  if (qApp) qApp->removeEventFilter(this);
  // The status item and the coordinator go before the services they use.
  activation_.reset();
  statusBar_.reset();
  statusBarViewModel_.reset();
  coordinator_.reset();
}

AppUpdater& Application::appUpdater() {
  if (!appUpdater_) appUpdater_ = std::make_unique<AppUpdater>(dependencies_.updater);
  return *appUpdater_;
}

void Application::start() {
  // Failure reports first, so everything after can report.
  dependencies_.crashReporter.start();
  // The coordinator first: it tidies the files before anything writes; it reads the settings once started.
  AppCoordinator& app = coordinator();
  const Dependencies& d = dependencies_;
  statusBarViewModel_ = std::make_unique<StatusBarViewModel>(StatusBarViewModel::Services{
      .alertManager = d.alertManager,
      .manageDeepWorkSessionsUseCase = d.manageDeepWorkSessionsUseCase,
      .deepWorkSessionsManager = d.deepWorkSessionsManager,
      .breakManager = d.breakManager,
      .breakScheduler = d.breakScheduler,
      .breakPause = d.breakPause,
      .state = d.appState,
      .clock = d.clock,
      .settingsWindow = d.settingsWindow,
      .statusArea = d.statusArea,
      .sharedDefaults = d.sharedDefaults,
      .timerFactory = d.timerFactory,
      .currentDesktop = environment_.currentDesktop,
      .checkForUpdates = [this] { appUpdater().checkForUpdates(); },
      .terminate = [this] { terminate(); },
  });
  // Requests between the parts, wired here: a break asked for from the menu or the card, the full menu.
  connect(statusBarViewModel_.get(), &StatusBarViewModel::startBreakRequested, &app,
          [&app](std::optional<std::chrono::minutes> length) {
            [[maybe_unused]] auto t = app.handleStartBreakRequest(length);
          });
  connect(&d.breakReminder, &breaks::IBreakReminderPresenter::startBreakRequested, &app,
          [&app] { [[maybe_unused]] auto t = app.handleStartBreakRequest(); });
  connect(&app, &AppCoordinator::featuresStarted, statusBarViewModel_.get(), &StatusBarViewModel::showFullMenu);
  connect(&app, &AppCoordinator::onboardingFinished, statusBarViewModel_.get(),
          &StatusBarViewModel::tellWhereNorvLives);
  connect(&app, &AppCoordinator::featuresStarted, this, [this] { scheduleStartupPagesRelease(); });
  statusBar_ = std::make_unique<StatusBar>(*statusBarViewModel_);
  statusBar_->setup();
  // A second launch reaches this one over the session bus (the only way where no status icon shows).
  activation_ = std::make_unique<AppActivation>();
  connect(activation_.get(), &AppActivation::settingsRequested, statusBarViewModel_.get(),
          &StatusBarViewModel::openSettings);
  if (QString why; !activation_->serveOn(environment_.sessionBus, &why))
    qCInfo(lcNorvApp) << "A second launch cannot reach this one:" << why;
  appUpdater().start();
  // Runs on by itself; it never fails towards here.
  [[maybe_unused]] auto started = app.start();
}

void Application::scheduleStartupPagesRelease() {
  if (startupPagesRelease_.isActive()) return;
  startupPagesRelease_ = dependencies_.timerFactory.singleShot(kStartupPagesDelay, [] {
    const auto released = linux::releaseStartupPages();
    qCInfo(lcNorvApp, "Let go of %.1f MB that start-up alone needed", static_cast<double>(released) / (1024 * 1024));
  });
}

AppCoordinator& Application::coordinator() {
  if (coordinator_) return *coordinator_;
  const Dependencies& d = dependencies_;
  coordinator_ = std::make_unique<AppCoordinator>(AppCoordinator::Services{
      .state = d.appState,
      .sharedDefaults = d.sharedDefaults,
      .authenticationManager = d.authenticationManager,
      .daemonManager = d.daemonManager,
      .systemStateManager = d.systemStateManager,
      .alertManager = d.alertManager,
      .crashReporter = d.crashReporter,
      .clock = d.clock,
      .timerFactory = d.timerFactory,
      .deepWorkSessionsManager = d.deepWorkSessionsManager,
      .deepWorkSessionScheduler = d.deepWorkSessionScheduler,
      .breakManager = d.breakManager,
      .breakScheduler = d.breakScheduler,
      .inForce = d.inForce,
      .onboarding = d.onboarding,
      .settingsWindow = d.settingsWindow,
      .settingsFile = core::Constants::settingsFile(environment_.home),
  });
  return *coordinator_;
}

void Application::terminate() {
  allowTermination();
  QCoreApplication::quit();
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
    if (!allowsTermination_) {
      qCInfo(lcNorvApp) << "Quit refused: Norv quits only from its status menu";
      event->ignore();
      return true;
    }
    // Quitting closes every window: the onboarding's close is then no answer of the user's,
    // and a break's overlays, which refuse any other close, let it through.
    dependencies_.onboarding.appIsQuitting();
    dependencies_.breakManager.appIsQuitting();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace norv::app
