/*
 * Gives onboarding tests real shared defaults stored in a fresh temporary home, plus a tracker
 * that logs events. Each tracked event is appended as its raw string together with whether the
 * onboarding-completed flag was set in those same defaults at that moment, so a test can tell
 * whether completion was stored before or after a given event.
 */
#pragma once

// Shared defaults in a temporary file and an event tracker that notes, with
// each event, whether onboarding was already recorded as complete.

#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "core/usecases/Event.h"
#include "tests/support/TestEnvironment.h"

#include <string>
#include <vector>

namespace norv::test {

class RecordingTracker final : public core::IEventTracker {
 public:
  explicit RecordingTracker(const core::ISharedDefaults& defaults) : defaults_(defaults) {}
  // events and completedAtEvent grow together, one entry each per note(), so index i of both
  // describes the same event.
  std::vector<std::string> events;
  std::vector<bool> completedAtEvent;

  void trackOnboardingWelcomeSlideViewed() override { note(core::Event::onboardingWelcomeSlideViewed); }
  void trackOnboardingSessionsSlideViewed() override { note(core::Event::onboardingSessionsSlideViewed); }
  void trackOnboardingMoreFeaturesSlideViewed() override { note(core::Event::onboardingMoreFeaturesSlideViewed); }
  void trackOnboardingIOSSlideViewed() override { note(core::Event::onboardingIOSSlideViewed); }
  void trackOnboardingSignInSelected() override { note(core::Event::onboardingSignInSelected); }
  void trackOnboardingSignInCompleted() override { note(core::Event::onboardingSignInCompleted); }
  void trackOnboardingCompleted() override { note(core::Event::onboardingCompleted); }

 private:
  void note(core::Event event) {
    events.emplace_back(core::rawValue(event));
    completedAtEvent.push_back(defaults_.boolean(core::defaults_keys::kHasCompletedOnboarding));
  }
  // Only a reference is held; the defaults must outlive the tracker.
  const core::ISharedDefaults& defaults_;
};

// Members initialise in declaration order: the home directory exists before the defaults file path
// is taken from it, and the tracker, built last, is destroyed first, before the defaults it reads.
struct OnboardingStores {
  std::filesystem::path home = makeTempDir("home");
  core::SharedDefaults defaults{
      core::SharedDefaultsOptions{core::Constants::sharedDefaultsFile(home), std::nullopt, {}}};
  RecordingTracker tracker{defaults};
  bool completed() const { return defaults.boolean(core::defaults_keys::kHasCompletedOnboarding); }
};

}  // namespace norv::test
