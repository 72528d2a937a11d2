#pragma once

// The countdown panel makes way for the app's own banners: each one the desktop
// takes hides the panel for a banner's time, and a banner meanwhile starts that
// time again. Other apps' banners never meet it where it stands (docs/desktop.md).

#include <QObject>

#include <chrono>

#include "core/time/Clock.h"

namespace norv::ui {
class CountdownPanel;
}

namespace norv::shell {

class UserNotifications;

class CountdownMakesWay : public QObject {
  Q_OBJECT
 public:
  // How long a banner stays: GNOME Shell's for 4 s and Plasma's for 5 s by default,
  // either longer while the pointer rests on it.
  static constexpr std::chrono::milliseconds kBannerTime{8000};

  CountdownMakesWay(UserNotifications& notifications, ui::CountdownPanel& panel, core::ITimerFactory& timers,
                    QObject* parent = nullptr);

 private:
  ui::CountdownPanel& panel_;
  core::ITimerFactory& timers_;
  core::Timer bannerTime_;
};

}  // namespace norv::shell
