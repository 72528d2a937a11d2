#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>

#include <memory>

#include "app/root/Application.h"
#include "app/statusbar/StatusBar.h"
#include "core/storage/SharedDefaults.h"
#include "onboarding/views/OnboardingView.h"
#include "tests/support/Eventually.h"
#include "tests/support/InProcessApp.h"
#include "tests/support/TestEnvironment.h"

namespace {

using norv::onboarding::OnboardingView;
using norv::onboarding::PagerButton;

OnboardingView* shownOnboarding() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    if (auto* view = top->findChild<OnboardingView*>()) return view;
  }
  return nullptr;
}

PagerButton* pagerButton(OnboardingView* view, const QString& label) {
  for (PagerButton* button : view->findChildren<PagerButton*>())
    if (button->isVisible() && button->label() == label) return button;
  return nullptr;
}

bool menuIsFull(const norv::app::Application& app) {
  const auto actions = app.statusBar()->menu().actions();
  return actions.contains(app.statusBar()->startBreakMenuItem()) &&
         actions.contains(app.statusBar()->settingsMenuItem());
}

bool onboardingCompleted(const norv::app::Application& app) {
  return app.dependencies().sharedDefaults.boolean(norv::core::defaults_keys::kHasCompletedOnboarding);
}

// The app as launched, offscreen, in an empty home: the onboarding shows,
// "Get started" on its last slide stores the flag and starts the features,
// and the next launch over the same home skips the onboarding.
TEST(FirstLaunch, OnboardingCompletesOnceAndTheNextLaunchGoesStraightToTheFeatures) {
  const auto home = norv::test::makeTempDir("first-launch-home");

  auto first = std::make_unique<norv::app::Application>(norv::test::inProcessAppEnvironment(home));
  first->start();
  ASSERT_NE(first->statusBar(), nullptr);
  OnboardingView* view = nullptr;
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (view = shownOnboarding()) != nullptr; }));
  EXPECT_FALSE(onboardingCompleted(*first));
  EXPECT_FALSE(menuIsFull(*first));

  // Walk the pager with its own Next button until it offers "Get started".
  PagerButton* getStarted = nullptr;
  for (int step = 0; step < 10 && !(getStarted = pagerButton(view, QStringLiteral("Get started"))); ++step) {
    PagerButton* next = pagerButton(view, QStringLiteral("Next"));
    ASSERT_NE(next, nullptr) << "no Next button on slide " << step;
    QTest::mouseClick(next, Qt::LeftButton);
  }
  ASSERT_NE(getStarted, nullptr);
  QTest::mouseClick(getStarted, Qt::LeftButton);

  ASSERT_TRUE(norv::test::eventuallyProcessingEvents(
      [&] { return onboardingCompleted(*first) && menuIsFull(*first) && shownOnboarding() == nullptr; }));
  first.reset();

  auto second = std::make_unique<norv::app::Application>(norv::test::inProcessAppEnvironment(home));
  second->start();
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return menuIsFull(*second); }));
  // Give a late onboarding a chance to show before asserting none did.
  norv::test::eventuallyProcessingEvents([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(shownOnboarding(), nullptr);
  EXPECT_TRUE(onboardingCompleted(*second));
}

// A tiling window manager closes the onboarding window instead of the user
// walking to "Get started": the onboarding ends all the same, and the app goes on.
TEST(FirstLaunch, ClosingTheOnboardingWindowEndsTheOnboardingAndStartsTheFeatures) {
  norv::app::Application app(norv::test::inProcessAppEnvironment(norv::test::makeTempDir("closed-onboarding-home")));
  app.start();
  OnboardingView* view = nullptr;
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (view = shownOnboarding()) != nullptr; }));
  EXPECT_TRUE(view->window()->close());  // the close request is not refused
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents(
      [&] { return onboardingCompleted(app) && menuIsFull(app) && shownOnboarding() == nullptr; }));
}

}  // namespace
