/*
 * Forwards status-menu clicks to the injected callbacks, and asks for a full menu once access is
 * granted by calling onMenuNeedsRebuild(true) from the event loop.
 */
#include "app/shell/StatusBarViewModel.h"

#include <QPointer>
#include <QTimer>

#include "app/services/NotificationCenter.h"

namespace norv::app {

StatusBarViewModel::StatusBarViewModel(INotificationCenter& notificationCenter, std::function<void()> checkForUpdates,
                                       std::function<void()> terminate, QObject* parent)
    : QObject(parent),
      notificationCenter_(notificationCenter),
      checkForUpdates_(std::move(checkForUpdates)),
      terminate_(std::move(terminate)) {
  notificationCenter_.observe(NotificationName::accessGranted, this, [this] {
    // Rebuilt from the event loop, not inside the poster's call.
    QTimer::singleShot(0, this, [this] {
      // Queued with this object as context, so the call is dropped if the view model is destroyed
      // first; an unset callback makes it a no-op.
      if (onMenuNeedsRebuild) onMenuNeedsRebuild(true);
    });
  });
}

void StatusBarViewModel::quit() {
  // An unset callback leaves quit and checkForUpdates as no-ops.
  if (terminate_) terminate_();
}

void StatusBarViewModel::checkForUpdates() {
  if (checkForUpdates_) checkForUpdates_();
}

void StatusBarViewModel::startBreak() { notificationCenter_.post(NotificationName::startBreak); }

}  // namespace norv::app
