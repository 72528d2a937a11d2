#pragma once

#include "core/time/Clock.h"
#include "ui/controls/MessageViews.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace norv::curfew {

// The curfew's reminder card: counts down once a second to the shutdown, with
// the actions the settings allow and a close button. It never closes itself.
class ShutdownReminderNotificationView : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = QT_TR_NOOP("It's time to disconnect");
  // Wide enough for the countdown on one line in the kit's font, so the card keeps
  // its size as it counts.
  static constexpr int kWidth = 400;

  ShutdownReminderNotificationView(int remainingTimeInSeconds, const QList<ui::NotificationAction>& actions,
                                   const std::function<void()>& onCloseButtonClick, core::ITimerFactory& timers,
                                   QWidget* parent = nullptr);

  static QString description(int remainingTimeInSeconds);
  int remainingTimeInSeconds() const { return remaining_; }
  // The shutdown could not be asked for: the count stops and the card says why.
  void showFailure(const QString& cause);
  static QString failureDescription(const QString& cause);
  ui::NotificationWithActionButtons* card() const { return card_; }

 private:
  void tick();

  int remaining_;
  ui::NotificationWithActionButtons* card_;
  core::Timer ticker_;
};

}  // namespace norv::curfew
