#pragma once

#include <functional>

namespace norv::screens {

// What the coordinator calls on the first launch.
class IOnboardingPresenter {
 public:
  virtual ~IOnboardingPresenter() = default;
  virtual void show(std::function<void()> onFinish) = 0;
};

}  // namespace norv::screens
