#include "app/statusbar/StatusBarViewModel.h"

#include <QPointer>
#include <QTimer>

#include <exception>

#include "core/services/UseCases.h"
#include "focus/sessions/IDeepWorkSessionsManager.h"
#include "shell/services/AlertManager.h"
#include "shell/services/ISettingsWindowPresenter.h"

namespace norv::app {

StatusBarViewModel::StatusBarViewModel(Services services, QObject* parent) : QObject(parent), s_(std::move(services)) {}

void StatusBarViewModel::showFullMenu() {
  QTimer::singleShot(0, this, [this] {
    if (onMenuNeedsRebuild) onMenuNeedsRebuild(true);
  });
}

void StatusBarViewModel::quit() {
  if (s_.terminate) s_.terminate();
}

void StatusBarViewModel::checkForUpdates() {
  if (s_.checkForUpdates) s_.checkForUpdates();
}

void StatusBarViewModel::openSettings() { s_.settingsWindow.showSettingsWindow(); }

std::vector<core::DeepWorkSession> StatusBarViewModel::loadSessions() {
  return s_.manageDeepWorkSessionsUseCase.getSessions();
}

QCoro::Task<> StatusBarViewModel::startSession(core::DeepWorkSession session) {
  const QString title = QStringLiteral("Unable to start the session.");
  if (s_.deepWorkSessionsManager.isSessionActive()) {
    s_.alertManager.showAlert(title, QStringLiteral("A session is already running."), shell::AlertStyle::warning);
    co_return;
  }
  QPointer<StatusBarViewModel> self(this);
  QString failure;
  try {
    co_await s_.deepWorkSessionsManager.start(std::move(session));
  } catch (const std::exception& error) {
    failure = QString::fromStdString(error.what());
  } catch (...) {
    failure = QStringLiteral("Something went wrong.");
  }
  if (!failure.isEmpty() && self) s_.alertManager.showAlert(title, failure, shell::AlertStyle::critical);
}

}  // namespace norv::app
