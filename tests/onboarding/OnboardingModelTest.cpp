// The onboarding view model's events and flag, and the onboarding's layout rules.
#include "onboarding/OnboardingGeometry.h"
#include "onboarding/OnboardingViewModel.h"
#include "tests/onboarding/support/OnboardingFakes.h"

#include <gtest/gtest.h>

namespace norv::onboarding {
namespace {

using namespace norv::onboarding;

struct Step {
  const char* action;  // "enter", "next", "back", "complete"
  int indexAfter;
  std::vector<std::string> newEvents;
};

TEST(OnboardingViewModelTest, EventSequenceFollowsEntryNextBackAndCompletion) {
  test::OnboardingStores stores;
  OnboardingViewModel model(stores.defaults, stores.tracker);
  EXPECT_TRUE(model.isFirstSlide());
  EXPECT_FALSE(model.isLastSlide());
  EXPECT_EQ(model.slideCount(), 3);
  int changes = 0;
  QObject::connect(&model, &OnboardingViewModel::currentSlideIndexChanged, &model, [&] { ++changes; });

  const std::vector<Step> steps = {
      {"back", 0, {}},  // nothing before the first slide
      {"enter", 0, {"onboarding_welcome_slide_viewed"}},
      {"next", 1, {"onboarding_sessions_slide_viewed"}},
      {"back", 0, {}},  // going back sends nothing
      {"next", 1, {"onboarding_sessions_slide_viewed"}},
      {"next", 2, {"onboarding_more_features_slide_viewed"}},
      {"next", 2, {}},  // nothing past the last slide
      {"back", 1, {}},
      {"next", 2, {"onboarding_more_features_slide_viewed"}},
      {"enter", 2, {"onboarding_more_features_slide_viewed"}},  // a new window entry sends the current slide's
      {"complete", 2, {"onboarding_completed"}},
  };
  std::size_t seen = 0;
  for (const Step& step : steps) {
    const std::string action = step.action;
    if (action == "enter") model.trackSlide();
    if (action == "next") model.next();
    if (action == "back") model.previous();
    if (action == "complete") model.complete();
    SCOPED_TRACE(action + " to " + std::to_string(step.indexAfter));
    EXPECT_EQ(model.currentSlideIndex(), step.indexAfter);
    const std::vector<std::string> fresh(stores.tracker.events.begin() + seen, stores.tracker.events.end());
    EXPECT_EQ(fresh, step.newEvents);
    seen = stores.tracker.events.size();
  }
  EXPECT_EQ(changes, 6);  // only real moves notify
  // The flag is stored before the completion event goes out, and only then.
  EXPECT_TRUE(stores.completed());
  EXPECT_TRUE(stores.tracker.completedAtEvent.back());
  EXPECT_FALSE(stores.tracker.completedAtEvent[stores.tracker.completedAtEvent.size() - 2]);
}

TEST(OnboardingViewModelTest, CompletionDoesNotDependOnTheSlide) {
  test::OnboardingStores stores;
  OnboardingViewModel model(stores.defaults, stores.tracker);
  model.complete();
  EXPECT_TRUE(stores.completed());
  EXPECT_EQ(stores.tracker.events, std::vector<std::string>{"onboarding_completed"});
  EXPECT_EQ(model.currentSlideIndex(), 0);
}

TEST(OnboardingGeometryTest, WindowIsCentredOnItsScreenIncludingTheScreenOrigin) {
  struct Case {
    QRect screen;
    QPoint topLeft;
  } cases[] = {
      {{0, 0, 1920, 1080}, {448, 156}},
      {{1920, 0, 2560, 1440}, {1920 + 768, 336}},  // a second monitor to the right
      {{-1280, 200, 1280, 1024}, {-1280 + 128, 200 + 128}},
      {{0, 0, 800, 600}, {-112, -84}},  // smaller than the window: still centred
  };
  for (const Case& c : cases) {
    const QRect r = centredOnScreen(c.screen, QSize(kWindowWidth, kWindowHeight));
    EXPECT_EQ(r.topLeft(), c.topLeft) << c.screen.x() << "," << c.screen.y();
    EXPECT_EQ(r.size(), QSize(1024, 768));
  }
}

TEST(OnboardingGeometryTest, AspectFillCoversTheBoundsAndCropsEvenly) {
  struct Case {
    QSizeF image, bounds;
    QRectF expected;
  } cases[] = {
      {{200, 100}, {100, 100}, {-50, 0, 200, 100}},  // wider: full height, cropped left and right
      {{100, 200}, {100, 100}, {0, -50, 100, 200}},  // taller: full width, cropped top and bottom
      {{50, 25}, {200, 100}, {0, 0, 200, 100}},      // same ratio: the view's size, no crop
      {{600, 520}, {420, 520}, {-90, 0, 600, 520}},  // the blocking card's picture
  };
  for (const Case& c : cases) {
    const auto r = aspectFillRect(c.image, c.bounds);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, c.expected);
    EXPECT_TRUE(r->contains(QRectF(QPointF(0, 0), c.bounds)));
  }
  for (const auto& [image, bounds] : std::vector<std::pair<QSizeF, QSizeF>>{
           {{0, 0}, {100, 100}}, {{100, 0}, {100, 100}}, {{100, 100}, {0, 50}}, {{100, 100}, {50, 0}}})
    EXPECT_FALSE(aspectFillRect(image, bounds).has_value()) << "a zero size draws nothing";
}

TEST(OnboardingGeometryTest, SessionsGridKeepsItsProportions) {
  const SessionsGrid g = sessionsGrid(QSizeF(960, 400));
  EXPECT_EQ(g.blocking, QRectF(0, 0, 472, 400));
  EXPECT_EQ(g.breaks, QRectF(488, 0, 472, 200));
  EXPECT_EQ(g.countdownPanel, QRectF(488, 216, 228, 184));
  EXPECT_EQ(g.features, QRectF(732, 216, 228, 184));
  EXPECT_EQ(g.countdownPanel.width(), 960 / 4.0 - 12);
  EXPECT_EQ(g.features.right(), 960);
}

TEST(OnboardingGeometryTest, TheGridForRowsOfAGivenHeightGivesThemThatHeight) {
  // What the sessions slide asks for so that every feature's description fits.
  for (const double row : {0.0, 30.0, 52.5, 90.0}) {
    const double card = featuresCardHeightFor(row);
    EXPECT_DOUBLE_EQ(featureRowHeight(card), row) << row;
    const SessionsGrid g = sessionsGrid(QSizeF(960, sessionsGridHeightFor(card)));
    EXPECT_DOUBLE_EQ(g.features.height(), card) << row;
    EXPECT_DOUBLE_EQ(g.features.bottom(), sessionsGridHeightFor(card)) << row;
  }
}

TEST(OnboardingGeometryTest, FeatureRowsShareTheCardAndHighlightGridIs700Wide) {
  EXPECT_DOUBLE_EQ(featureRowHeight(184), (184 - 66) / 3.0);
  EXPECT_DOUBLE_EQ(featureRowHeight(60), 0);  // never negative
  EXPECT_EQ(highlightGrid(960).width, 700);
  EXPECT_EQ(highlightGrid(748).width, 700);
  EXPECT_DOUBLE_EQ(highlightGrid(960).firstRowCardWidth, (700 - 24) / 3.0);
  EXPECT_DOUBLE_EQ(highlightGrid(960).secondRowCardWidth, (700 - 12) / 2.0);
  EXPECT_EQ(stripOffset(2, 960), -1920);
  EXPECT_FALSE(stripOffset(2, 0).has_value());
}

}  // namespace
}  // namespace norv::onboarding
