#pragma once

#include <QObject>

namespace norv::breaks {

// The card that comes two minutes before a scheduled break, opened when the break
// schedule says so.
class IBreakReminderPresenter : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~IBreakReminderPresenter() override = default;
  // Opens the card; nothing when it is already open or there is no screen.
  virtual void showBreakReminder() = 0;

 signals:
  // The card's "Start now".
  void startBreakRequested();
  // The card's "Delay" and "Skip".
  void breakDelayed();
  void breakSkipped();
};

}  // namespace norv::breaks
