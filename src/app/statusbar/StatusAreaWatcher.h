#pragma once

// The status area as the desktop offers it: a StatusNotifier host on the
// session bus (KDE, Xfce, GNOME with the AppIndicator extension) or an X11
// tray. While there is none, the watcher waits for the host's name on the
// bus and looks for an X11 tray now and then.

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

#include "app/statusbar/IStatusArea.h"
#include "core/time/Clock.h"

namespace norv::app {

class StatusAreaWatcher final : public IStatusArea {
  Q_OBJECT
 public:
  StatusAreaWatcher(QDBusConnection sessionBus, core::ITimerFactory& timers, QObject* parent = nullptr);

  Kind current() const override;
  void watch() override;

 private:
  void check();

  QDBusConnection bus_;
  core::ITimerFactory& timers_;
  QDBusServiceWatcher watcher_;
  core::Timer poll_;
  bool watching_ = false;
};

}  // namespace norv::app
