/*
 * Builds the app's dependencies at construction. On launch it starts failure reporting, creates
 * the coordinator and the status item, then starts updates and the coordinator. A Quit event sent
 * to the application is refused while allowsTermination_ is false. terminate and the session-end
 * handler both call allowTermination before the quit. viewModel and appUpdater build their objects
 * on first use and keep them, so later calls return the same ones.
 */
#include "app/root/AppDelegate.h"

#include <QApplication>
#include <QEvent>
#include <QSessionManager>

#include <QCoro/QCoroSignal>
#include "app/coordinator/AppViewModel.h"
#include "app/statusbar/StatusBar.h"
#include "app/statusbar/StatusBarViewModel.h"
#include "shell/services/AppLog.h"
#include "shell/services/ISettingsWindowPresenter.h"

#include "breaks/manager/IBreakManager.h"
#include "breaks/reminder/BreakReminderView.h"
#include "core/storage/Constants.h"
#include "core/utils/Uuid.h"
#include "focus/allowances/WebsiteAllowanceManager.h"
#include "focus/curfew/CurfewManager.h"
#include "focus/sessions/DeepWorkSessionScheduler.h"
#include "focus/sessions/DeepWorkSessionsManager.h"
#include "platform/CrashReporter.h"
#include "platform/PresentationOptions.h"
#include "screens/onboarding/OnboardingWindowController.h"

namespace norv::app {

AppDelegate::AppDelegate(const AssemblyEnvironment& environment, QObject* parent)
    : QObject(parent), environment_(environment), dependencies_(Assembly::build(store_, environment)) {
  // Without an application object, neither the quit filter nor the session-end hook is installed,
  // so nothing refuses a quit.
  if (qApp) {
    qApp->installEventFilter(this);
    // The desktop session is ending (log-out, shutdown): never stand in its way.
    if (auto* gui = qobject_cast<QGuiApplication*>(qApp)) {
      // The session manager asks the app to save before the session ends. Allowing termination
      // here lets the quit that follows pass the filter.
      connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        qCInfo(lcNorvApp) << "The desktop session is ending: Norv quits with it";
        allowTermination();
      });
    }
  }
}

AppDelegate::~AppDelegate() {
  if (qApp) qApp->removeEventFilter(this);
  // The status item and the coordinator go before the services they use.
  statusBar_.reset();
  statusBarViewModel_.reset();
  viewModel_.reset();
}

AppUpdater& AppDelegate::appUpdater() {
  // Made on the first call from the updater in the dependencies and then kept. The launch step and
  // the status menu's update callback share this one instance.
  if (!appUpdater_) appUpdater_ = std::make_unique<AppUpdater>(*dependencies_.updater);
  return *appUpdater_;
}

void AppDelegate::applicationDidFinishLaunching() {
  // Failure reports first, so everything after can report.
  dependencies_.crashReporter->start();
  dependencies_.presentationOptions->request(platform::kLaunchPresentationOptions);
  // The coordinator first: it loads the settings the status menu reads.
  AppViewModel& coordinator = viewModel();
  const Dependencies& d = dependencies_;
  StatusMenuServices menu;
  menu.manageDeepWorkSessionsUseCase = d.manageDeepWorkSessionsUseCase;
  menu.alertManager = d.alertManager;
  focus::IDeepWorkSessionsManager* sessions = d.deepWorkSessionsManager;
  // The lambdas capture raw service pointers taken from the dependencies. Those services must
  // outlive the status bar view model.
  menu.isSessionActive = [sessions] { return sessions->isSessionActive(); };
  menu.startSession = [sessions](core::DeepWorkSession session) { return sessions->start(std::move(session)); };
  shell::ISettingsWindowPresenter* settings = d.settingsWindow;
  menu.openSettings = [settings] { settings->showSettingsWindow(); };
  // Both callbacks capture this. The quit callback goes through terminate so that its quit is not
  // refused by the filter.
  statusBarViewModel_ = std::make_unique<StatusBarViewModel>(
      *d.notificationCenter, [this] { appUpdater().checkForUpdates(); }, [this] { terminate(); }, std::move(menu));
  statusBar_ = std::make_unique<StatusBar>(*statusBarViewModel_);
  statusBar_->setup();
  appUpdater().start();
  // Runs on by itself; it never fails towards here.
  [[maybe_unused]] auto started = coordinator.start();
}

AppViewModel& AppDelegate::viewModel() {
  // Built once; every later call returns the same coordinator.
  if (viewModel_) return *viewModel_;
  const Dependencies& d = dependencies_;
  // The daemon manager is handed both as a pointer and as a reference. The settings file path is
  // derived from the environment's home folder, and the trailing {} value-initializes the last
  // member.
  AppViewModel::Services services{*d.appState,
                                  *d.userDefaults,
                                  *d.authenticationManager,
                                  d.daemonManager,
                                  *d.daemonManager,
                                  *d.globalTimer,
                                  *d.systemStateManager,
                                  *d.notificationCenter,
                                  *d.alertManager,
                                  *d.windowManager,
                                  *d.crashReporter,
                                  *d.websiteBlocker,
                                  *d.applicationBlocker,
                                  *d.globalPosture,
                                  *d.timerFactory,
                                  core::Constants::settingsFile(environment_.home),
                                  *d.clock,
                                  {}};
  CoordinatedFeatures features;
  screens::IOnboardingPresenter* onboarding = d.onboarding;
  features.showOnboarding = [onboarding](std::function<void()> finished) { onboarding->show(std::move(finished)); };
  focus::IDeepWorkSessionsManager* sessions = d.deepWorkSessionsManager;
  features.isSessionActive = [sessions] { return sessions->isSessionActive(); };
  // The session id is turned into text, and no id gives nullopt.
  features.sessionId = [sessions]() -> std::optional<std::string> {
    const auto id = sessions->sessionId();
    return id ? std::optional<std::string>(id->toString()) : std::nullopt;
  };
  features.sessionExpiresAt = [sessions] { return sessions->sessionExpiresAt(); };
  features.resumeSession = [sessions](core::DeepWorkSession session, core::Date expiresAt) {
    return sessions->resume(std::move(session), expiresAt);
  };
  features.stopSession = [sessions] { return sessions->stop(); };
  focus::DeepWorkSessionScheduler* scheduler = d.deepWorkSessionScheduler;
  features.startScheduler = [scheduler] { scheduler->start(); };
  features.stopScheduler = [scheduler] { scheduler->stop(); };
  focus::ICurfewManager* curfew = d.curfewManager;
  features.isCurfewEnabled = [curfew] { return curfew->isEnabled(); };
  features.startCurfew = [curfew] { curfew->start(); };
  features.stopCurfew = [curfew] { curfew->stop(); };
  focus::IWebsiteAllowanceManager* allowances = d.websiteAllowanceManager;
  features.startAllowances = [allowances] { allowances->start(); };
  features.stopAllowances = [allowances] { allowances->stop(); };
  breaks::IBreakManager* breakManager = d.breakManager;
  // This task ends only when the break is over. If the manager is still in a break after starting
  // it, the task awaits breakDidEnd; if the break already ended or never began, the task ends at
  // once.
  features.startBreak = [breakManager](core::BreakSettings settings) -> QCoro::Task<> {
    co_await breakManager->startBreak(std::move(settings));
    // The coordinator counts the next interval from the end of this break.
    if (breakManager->isInBreak()) co_await qCoro(breakManager, &breaks::IBreakManager::breakDidEnd);
  };
  // d is captured by value, so the lambda holds its own copy of the dependencies.
  features.showBreakReminder = [d](std::int64_t interval) {
    breaks::showBreakReminder({*d.windowManager, *d.globalTimer, *d.notificationCenter, *d.timerFactory}, interval);
  };
  shell::ISettingsWindowPresenter* settings = d.settingsWindow;
  features.openSettings = [settings] { settings->showSettingsWindow(); };
  viewModel_ = std::make_unique<AppViewModel>(std::move(services), std::move(features));
  return *viewModel_;
}

void AppDelegate::terminate() {
  // Termination is allowed first. Otherwise the filter below ignores the Quit event and the app
  // keeps running.
  allowTermination();
  QCoreApplication::quit();
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
  // Only a Quit event sent to the application object is stopped. For example,
  // QCoreApplication::quit called before allowTermination is refused.
  if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && !allowsTermination_) {
    qCInfo(lcNorvApp) << "Quit refused: Norv quits only from its status menu";
    // Ignoring the event and returning true swallows it, so the event loop keeps running.
    event->ignore();
    return true;
  }
  // Every other event goes to the default handling.
  return QObject::eventFilter(watched, event);
}

}  // namespace norv::app
