#include "app/statusbar/StatusBarViewModel.h"

#include <QPointer>
#include <QTimer>

#include <exception>
#include <stdexcept>

#include "core/services/UseCases.h"
#include "shell/services/AlertManager.h"
#include "shell/services/NotificationCenter.h"

namespace norv::app {

StatusBarViewModel::StatusBarViewModel(shell::INotificationCenter& notificationCenter,
                                       std::function<void()> checkForUpdates, std::function<void()> terminate,
                                       StatusMenuServices services, QObject* parent)
    : QObject(parent),
      notificationCenter_(notificationCenter),
      checkForUpdates_(std::move(checkForUpdates)),
      terminate_(std::move(terminate)),
      services_(std::move(services)) {
  notificationCenter_.observe(shell::NotificationName::accessGranted, this, [this] {
    // Rebuilt from the event loop, not inside the poster's call.
    QTimer::singleShot(0, this, [this] {
      if (onMenuNeedsRebuild) onMenuNeedsRebuild(true);
    });
  });
}

void StatusBarViewModel::quit() {
  if (terminate_) terminate_();
}

void StatusBarViewModel::checkForUpdates() {
  if (checkForUpdates_) checkForUpdates_();
}

void StatusBarViewModel::startBreak() { notificationCenter_.post(shell::NotificationName::startBreak); }

void StatusBarViewModel::openSettings() {
  if (services_.openSettings) services_.openSettings();
}

std::vector<core::DeepWorkSession> StatusBarViewModel::loadSessions() {
  if (!services_.manageDeepWorkSessionsUseCase) throw std::runtime_error("The sessions are not available");
  return services_.manageDeepWorkSessionsUseCase->getSessions();
}

QCoro::Task<> StatusBarViewModel::startSession(core::DeepWorkSession session) {
  shell::IAlertManager* alerts = services_.alertManager;
  const QString title = QStringLiteral("Unable to start the session.");
  if (!services_.startSession) {
    if (alerts) alerts->showAlert(title, QStringLiteral("Sessions are not available."), shell::AlertStyle::critical);
    co_return;
  }
  if (services_.isSessionActive && services_.isSessionActive()) {
    if (alerts) alerts->showAlert(title, QStringLiteral("A session is already running."), shell::AlertStyle::warning);
    co_return;
  }
  QString failure;
  try {
    co_await services_.startSession(std::move(session));
  } catch (const std::exception& error) {
    failure = QString::fromStdString(error.what());
  } catch (...) {
    failure = QStringLiteral("Something went wrong.");
  }
  if (!failure.isEmpty() && alerts) alerts->showAlert(title, failure, shell::AlertStyle::critical);
}

}  // namespace norv::app
