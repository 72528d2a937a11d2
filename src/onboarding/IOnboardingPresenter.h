#pragma once

#include <functional>

namespace norv::onboarding {

// What the coordinator calls on the first launch.
class IOnboardingPresenter {
 public:
  virtual ~IOnboardingPresenter() = default;
  virtual void show(std::function<void()> onFinish) = 0;
  // The app is quitting: the window may close, but the onboarding is not done (it shows again
  // at the next launch) and the completion does not run.
  virtual void appIsQuitting() = 0;
};

}  // namespace norv::onboarding
