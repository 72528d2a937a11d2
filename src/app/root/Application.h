#pragma once

// The application: owns every long-lived service (built by Assembly in its
// constructor), finishes the start (failure reports, the status item, the
// updater), lets go of what start-up alone needed, and
// decides whether the app may quit.
//
// Quitting: a quit request (QCoreApplication::quit(), the platform's quit) is
// refused until allowTermination() ran; the status menu's Quit, SIGTERM and
// the end of the desktop session allow it. Never refusing the session's end
// keeps the user's own log-out and shutdown from stalling.

#include <QObject>

#include <chrono>
#include <memory>

#include "app/root/AppUpdater.h"
#include "app/root/Assembly.h"
#include "core/time/Clock.h"

namespace norv::app {

class AppActivation;
class AppCoordinator;
class StatusBar;
class StatusBarViewModel;

class Application final : public QObject {
  Q_OBJECT
 public:
  explicit Application(const AssemblyEnvironment& environment, QObject* parent = nullptr);
  ~Application() override;

  // The launch sequence once the event loop runs.
  void start();

  bool allowsTermination() const { return allowsTermination_; }
  // One way: once allowed, the next quit request ends the app.
  void allowTermination() { allowsTermination_ = true; }
  // allowTermination(), then quit.
  void terminate();

  const Dependencies& dependencies() const { return dependencies_; }
  // Everything the composition root built.
  const ObjectStore& objects() const { return store_; }
  AppUpdater& appUpdater();
  StatusBar* statusBar() const { return statusBar_.get(); }
  // The coordinator, built on first use.
  AppCoordinator& coordinator();
  // How long after the features started the app lets go of what start-up alone needed.
  static constexpr std::chrono::seconds kStartupPagesDelay{5};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scheduleStartupPagesRelease();

  AssemblyEnvironment environment_;
  ObjectStore store_;
  Dependencies dependencies_;
  std::unique_ptr<AppUpdater> appUpdater_;
  std::unique_ptr<AppCoordinator> coordinator_;
  std::unique_ptr<StatusBarViewModel> statusBarViewModel_;
  std::unique_ptr<StatusBar> statusBar_;
  std::unique_ptr<AppActivation> activation_;
  // Once the features run and the app has been quiet a while: what start-up mapped goes.
  core::Timer startupPagesRelease_;
  bool allowsTermination_ = false;
};

}  // namespace norv::app
