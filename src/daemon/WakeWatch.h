#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace norv::daemon {

// logind's PrepareForSleep(false) on the system bus: the machine woke. Timers on the
// steady clock do not count a suspend, so what ends by the wall clock is looked at then.
class WakeWatch final : public QObject {
  Q_OBJECT
 public:
  // `woke` runs on this thread's event loop at each wake.
  WakeWatch(QDBusConnection systemBus, std::function<void()> woke, QObject* parent = nullptr);
  // False when the bus cannot be reached: wakes are then found by the next look at the keys.
  bool start();

 private slots:
  void onPrepareForSleep(bool sleeping);

 private:
  QDBusConnection bus_;
  std::function<void()> woke_;
};

}  // namespace norv::daemon
