/*
 * Checks that each IEventTracker operation passes exactly one event name to the analytics client.
 * It also checks that each name converts back to an Event and to the same raw value, and that only
 * the exact spelling is accepted.
 */
#include "core/usecases/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace norv::core;

namespace {

// Copies each string_view into an owned string, so the names stay valid after track returns.
struct RecordingClient : IAnalyticsClient {
  void track(std::string_view name) override { names.emplace_back(name); }
  std::vector<std::string> names;
};

}  // namespace

TEST(EventTrackerTest, EachOperationTracksExactlyItsEvent) {
  // Pairs each tracker operation, as a member-function pointer, with the one event name it must
  // send.
  const std::pair<void (IEventTracker::*)(), const char*> cases[] = {
      {&IEventTracker::trackOnboardingWelcomeSlideViewed, "onboarding_welcome_slide_viewed"},
      {&IEventTracker::trackOnboardingSessionsSlideViewed, "onboarding_sessions_slide_viewed"},
      {&IEventTracker::trackOnboardingMoreFeaturesSlideViewed, "onboarding_more_features_slide_viewed"},
      {&IEventTracker::trackOnboardingIOSSlideViewed, "onboarding_ios_slide_viewed"},
      {&IEventTracker::trackOnboardingSignInSelected, "onboarding_sign_in_selected"},
      {&IEventTracker::trackOnboardingSignInCompleted, "onboarding_sign_in_completed"},
      {&IEventTracker::trackOnboardingCompleted, "onboarding_completed"},
  };
  for (const auto& [operation, name] : cases) {
    RecordingClient client;
    // A fresh client per case means `names` holds only the call made on this pass.
    EventTracker tracker(client);
    (tracker.*operation)();
    EXPECT_EQ(client.names, std::vector<std::string>{name});
    const auto event = eventFromRawValue(name);
    ASSERT_TRUE(event) << name;
    EXPECT_EQ(rawValue(*event), name);
  }
}

TEST(EventTest, OnlyTheExactRawValueNamesAnEvent) {
  EXPECT_EQ(eventFromRawValue("onboarding_completed"), Event::onboardingCompleted);
  // Differences in case, surrounding spaces, an empty string and the camelCase spelling are all
  // rejected.
  for (const char* text : {"Onboarding_completed", "ONBOARDING_COMPLETED", " onboarding_completed",
                           "onboarding_completed ", "", "onboardingCompleted"})
    EXPECT_FALSE(eventFromRawValue(text)) << '"' << text << '"';
}
