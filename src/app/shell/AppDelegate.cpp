#include "app/shell/AppDelegate.h"

#include <QApplication>
#include <QEvent>
#include <QSessionManager>

#include "app/services/AppLog.h"
#include "app/shell/StatusBar.h"
#include "app/shell/StatusBarViewModel.h"
#include "platform/CrashReporter.h"
#include "platform/PresentationOptions.h"

namespace norv::app {

AppDelegate::AppDelegate(const AssemblyEnvironment& environment, QObject* parent)
    : QObject(parent), dependencies_(Assembly::build(store_, environment)) {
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

AppDelegate::~AppDelegate() {
  if (qApp) qApp->removeEventFilter(this);
  // The status item goes before the services it uses.
  statusBar_.reset();
  statusBarViewModel_.reset();
}

AppUpdater& AppDelegate::appUpdater() {
  if (!appUpdater_) appUpdater_ = std::make_unique<AppUpdater>(*dependencies_.updater);
  return *appUpdater_;
}

void AppDelegate::applicationDidFinishLaunching() {
  // Failure reports first, so everything after can report.
  dependencies_.crashReporter->start();
  dependencies_.presentationOptions->request(platform::kLaunchPresentationOptions);
  // The coordinator is built here, before the status item, once it exists.
  statusBarViewModel_ = std::make_unique<StatusBarViewModel>(
      *dependencies_.notificationCenter, [this] { appUpdater().checkForUpdates(); }, [this] { terminate(); });
  statusBar_ = std::make_unique<StatusBar>(*statusBarViewModel_);
  statusBar_->setup();
  appUpdater().start();
}

void AppDelegate::terminate() {
  allowTermination();
  QCoreApplication::quit();
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && !allowsTermination_) {
    qCInfo(lcNorvApp) << "Quit refused: Norv quits only from its status menu";
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace norv::app
