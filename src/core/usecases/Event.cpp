/*
 * Translates events to and from their analytics names through one constant table, searched
 * linearly in both directions.
 */
#include "core/usecases/Event.h"

#include <array>
#include <utility>

namespace norv::core {

namespace {

// One row per enumerator. An enumerator without a row gets an empty name from rawValue, and the
// size must match the row count.
constexpr std::array<std::pair<Event, std::string_view>, 7> kEventNames{{
    {Event::onboardingWelcomeSlideViewed, "onboarding_welcome_slide_viewed"},
    {Event::onboardingSessionsSlideViewed, "onboarding_sessions_slide_viewed"},
    {Event::onboardingMoreFeaturesSlideViewed, "onboarding_more_features_slide_viewed"},
    {Event::onboardingIOSSlideViewed, "onboarding_ios_slide_viewed"},
    {Event::onboardingSignInSelected, "onboarding_sign_in_selected"},
    {Event::onboardingSignInCompleted, "onboarding_sign_in_completed"},
    {Event::onboardingCompleted, "onboarding_completed"},
}};

}  // namespace

std::string_view rawValue(Event event) {
  for (const auto& [candidate, name] : kEventNames)
    if (candidate == event) return name;
  // An event missing from the table yields an empty view.
  return {};
}

std::optional<Event> eventFromRawValue(std::string_view raw) {
  for (const auto& [event, name] : kEventNames)
    if (name == raw) return event;
  // The comparison is byte for byte.
  return std::nullopt;
}

}  // namespace norv::core
