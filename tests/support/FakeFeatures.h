#pragma once

// The features as the coordinator and the status menu reach them, for tests: the
// focus fakes (FakeFocus.h), the breaks' (FakeBreaks.h), the onboarding and the
// settings window, all writing into one journal. Header-only.

#include <functional>
#include <utility>

#include "onboarding/IOnboardingPresenter.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/FakeFocus.h"
#include "tests/support/FakeSettingsWindowPresenter.h"

namespace norv::test {

// Keeps the completion until the test finishes the onboarding.
class FakeOnboardingPresenter final : public onboarding::IOnboardingPresenter {
 public:
  explicit FakeOnboardingPresenter(Journal& journal) : journal_(journal) {}
  void show(std::function<void()> onFinish) override {
    journal_.push_back("onboarding shown");
    onFinish_ = std::move(onFinish);
  }
  void appIsQuitting() override { journal_.push_back("onboarding: the app quits"); }
  bool isShown() const { return onFinish_ != nullptr; }
  void finish() {
    if (auto done = std::exchange(onFinish_, nullptr)) done();
  }

 private:
  Journal& journal_;
  std::function<void()> onFinish_;
};

}  // namespace norv::test
