/*
 * Declares the onboarding analytics events, the conversions to and from their sent names, and the
 * client interface that takes those names. EventTracker gives each event its own method, which
 * looks up the event's raw name and passes it to the client's track, so callers never spell a name
 * themselves.
 */
#pragma once

#include <optional>
#include <string_view>

namespace norv::core {

// Product-analytics events; the raw value is the name sent.
enum class Event {
  // Names come from the table in Event.cpp, not from enumerator order, so reordering changes no
  // sent name.
  onboardingWelcomeSlideViewed,
  onboardingSessionsSlideViewed,
  onboardingMoreFeaturesSlideViewed,
  onboardingIOSSlideViewed,
  onboardingSignInSelected,
  onboardingSignInCompleted,
  onboardingCompleted,
};

// The returned view refers to string literals, so it stays valid for the whole program.
std::string_view rawValue(Event event);
// Exactly the raw values; anything else (other letter case, spaces) is nothing.
std::optional<Event> eventFromRawValue(std::string_view raw);

// The product-analytics client: queues, batches and uploads tracked events.
class IAnalyticsClient {
 public:
  virtual ~IAnalyticsClient() = default;
  virtual void track(std::string_view eventName) = 0;
};

class IEventTracker {
 public:
  virtual ~IEventTracker() = default;
  virtual void trackOnboardingWelcomeSlideViewed() = 0;
  virtual void trackOnboardingSessionsSlideViewed() = 0;
  virtual void trackOnboardingMoreFeaturesSlideViewed() = 0;
  virtual void trackOnboardingIOSSlideViewed() = 0;
  virtual void trackOnboardingSignInSelected() = 0;
  virtual void trackOnboardingSignInCompleted() = 0;
  virtual void trackOnboardingCompleted() = 0;
};

class EventTracker final : public IEventTracker {
 public:
  // Keeps only a reference, so the client must outlive the tracker.
  explicit EventTracker(IAnalyticsClient& client) : m_client(client) {}

  void trackOnboardingWelcomeSlideViewed() override { track(Event::onboardingWelcomeSlideViewed); }
  void trackOnboardingSessionsSlideViewed() override { track(Event::onboardingSessionsSlideViewed); }
  void trackOnboardingMoreFeaturesSlideViewed() override { track(Event::onboardingMoreFeaturesSlideViewed); }
  void trackOnboardingIOSSlideViewed() override { track(Event::onboardingIOSSlideViewed); }
  void trackOnboardingSignInSelected() override { track(Event::onboardingSignInSelected); }
  void trackOnboardingSignInCompleted() override { track(Event::onboardingSignInCompleted); }
  void trackOnboardingCompleted() override { track(Event::onboardingCompleted); }

 private:
  // A new event needs an enumerator, a table row in Event.cpp and a method here, or it would be
  // sent with an empty name.
  void track(Event event) { m_client.track(rawValue(event)); }

  IAnalyticsClient& m_client;
};

}  // namespace norv::core
