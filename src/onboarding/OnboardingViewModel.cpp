/*
 * Keeps the onboarding's current slide index between 0 and 2 and announces each change. next()
 * sends the reached slide's event and previous() sends none, so the first slide's event comes only
 * from an explicit trackSlide() call. complete() stores the completion flag before it sends the
 * completion event.
 */
#include "onboarding/OnboardingViewModel.h"

#include "core/storage/SharedDefaults.h"
#include "core/usecases/Event.h"

namespace norv::onboarding {

OnboardingViewModel::OnboardingViewModel(core::ISharedDefaults& sharedDefaults, core::IEventTracker& eventTracker,
                                         QObject* parent)
    : QObject(parent), sharedDefaults_(sharedDefaults), eventTracker_(eventTracker) {}

void OnboardingViewModel::trackSlide() {
  switch (currentSlideIndex_) {
    case 0:
      eventTracker_.trackOnboardingWelcomeSlideViewed();
      break;
    case 1:
      eventTracker_.trackOnboardingSessionsSlideViewed();
      break;
    case 2:
      eventTracker_.trackOnboardingMoreFeaturesSlideViewed();
      break;
    // Indices outside 0–2 send nothing.
    default:
      break;
  }
}

void OnboardingViewModel::next() {
  if (isLastSlide()) return;
  setCurrentSlideIndex(currentSlideIndex_ + 1);
  trackSlide();
}

void OnboardingViewModel::previous() {
  if (isFirstSlide()) return;
  setCurrentSlideIndex(currentSlideIndex_ - 1);
}

void OnboardingViewModel::complete() {
  sharedDefaults_.set(core::defaults_keys::kHasCompletedOnboarding, core::DefaultsValue{true});
  eventTracker_.trackOnboardingCompleted();
}

void OnboardingViewModel::setCurrentSlideIndex(int index) {
  // Setting the same index emits no signal.
  if (index == currentSlideIndex_) return;
  currentSlideIndex_ = index;
  emit currentSlideIndexChanged(index);
}

}  // namespace norv::onboarding
