/*
 * Hides the countdown panel whenever one of the app's banners is shown, and brings it back after
 * kBannerTime. Only one restore timer is kept in bannerTime_, so each new banner replaces the
 * pending one.
 */
#include "shell/countdown/CountdownMakesWay.h"

#include "shell/UserNotifications.h"
#include "ui/panel/CountdownPanel.h"

namespace norv::shell {

CountdownMakesWay::CountdownMakesWay(UserNotifications& notifications, ui::CountdownPanel& panel,
                                     core::ITimerFactory& timers, QObject* parent)
    : QObject(parent), panel_(panel), timers_(timers) {
  connect(&notifications, &UserNotifications::bannerShown, this, [this] {
    panel_.setMakingWayForBanner(true);
    bannerTime_ = timers_.singleShot(kBannerTime, [this] { panel_.setMakingWayForBanner(false); });
  });
}

}  // namespace norv::shell
