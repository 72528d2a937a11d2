#pragma once

// The onboarding pager's state: the current slide, moving between slides, the
// analytics event of each slide, and recording that onboarding is complete.

#include <QObject>

namespace norv::core {
class ISharedDefaults;
class IEventTracker;
}  // namespace norv::core

namespace norv::onboarding {

class OnboardingViewModel final : public QObject {
  Q_OBJECT
 public:
  static constexpr int kSlideCount = 3;

  OnboardingViewModel(core::ISharedDefaults& sharedDefaults, core::IEventTracker& eventTracker,
                      QObject* parent = nullptr);

  int currentSlideIndex() const { return currentSlideIndex_; }
  int slideCount() const { return kSlideCount; }
  bool isFirstSlide() const { return currentSlideIndex_ == 0; }
  bool isLastSlide() const { return currentSlideIndex_ == kSlideCount - 1; }

  // Sends the current slide's event.
  void trackSlide();
  // One slide on, sending the reached slide's event; nothing on the last slide.
  void next();
  // One slide back, without an event; nothing on the first slide.
  void previous();
  // Stores "has_completed_onboarding" = true, then sends the completion event.
  void complete();

 signals:
  void currentSlideIndexChanged(int index);

 private:
  void setCurrentSlideIndex(int index);

  int currentSlideIndex_ = 0;
  core::ISharedDefaults& sharedDefaults_;
  core::IEventTracker& eventTracker_;
};

}  // namespace norv::onboarding
