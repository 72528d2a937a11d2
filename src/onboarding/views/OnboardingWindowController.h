#pragma once

// The first-run onboarding window: a dark window of 1024 × 768 where the screen
// has room (smaller, and resizable, where it has not) holding a fresh pager
// each time it is shown. When the user finishes, the window
// closes and then the caller's completion runs, once, on a later turn.
// Closing the window another way (a window manager's close, as tiling ones
// send) ends the onboarding the same way "Get started" does; the app quitting
// (its menu, the session's end) does not, so the onboarding shows again.

#include "onboarding/IOnboardingPresenter.h"
#include "onboarding/views/Timeline.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;
class QScreen;

namespace norv::core {
class ISharedDefaults;
class IEventTracker;
}  // namespace norv::core

namespace norv::onboarding {

class OnboardingViewModel;

class OnboardingView;

class OnboardingWindowController final : public QObject, public IOnboardingPresenter {
  Q_OBJECT
 public:
  static constexpr int kWindowWidth = 1024;
  static constexpr int kWindowHeight = 768;
  // Small enough for a 1366 × 768 screen with a panel and the window's title bar.
  static constexpr int kMinimumWidth = 900;
  static constexpr int kMinimumHeight = 640;

  OnboardingWindowController(core::ISharedDefaults& sharedDefaults, core::IEventTracker& eventTracker,
                             onboarding::Clocks clocks, QObject* parent = nullptr);
  ~OnboardingWindowController() override;

  // Replaces any pager shown before (its timers stop with it), then shows
  // the window centred on the primary screen and activates it.
  void show(std::function<void()> onFinish) override;
  // Closes the window, then calls the completion (both on a later turn).
  void finish();
  void appIsQuitting() override;

  QWidget* window() const { return window_.get(); }
  onboarding::OnboardingView* pager() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  core::ISharedDefaults& sharedDefaults_;
  core::IEventTracker& eventTracker_;
  onboarding::Clocks clocks_;
  std::function<void()> onFinish_;
  std::unique_ptr<QWidget> window_;
  QPointer<onboarding::OnboardingView> pager_;
  QPointer<OnboardingViewModel> viewModel_;
  bool finishing_ = false;  // the close under way is our own
  bool ended_ = false;      // finish() ran since the last show()
  bool quitting_ = false;   // the app quits: a close is not the user's
};

}  // namespace norv::onboarding
