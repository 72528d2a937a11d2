// The onboarding pager, its slides and window on a manual clock: what each
// click does, when things appear, and that nothing runs once a view is gone.
#include "core/time/ManualClock.h"
#include "onboarding/OnboardingGeometry.h"
#include "onboarding/OnboardingViewModel.h"
#include "onboarding/views/OnboardingSlides.h"
#include "onboarding/views/OnboardingView.h"
#include "onboarding/views/OnboardingWindowController.h"
#include "tests/onboarding/support/OnboardingFakes.h"
#include "tests/ui/Accessibility.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/controls/FocusRing.h"
#include "ui/layout/WindowPlacement.h"

#include "shell/countdown/RemainingTimeCountdownPanelView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTransform>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace norv::onboarding {
namespace {

using namespace norv::onboarding;
using namespace std::chrono_literals;

// A 1024 x 768 off-screen window holding one OnboardingView. It is driven by a manual clock, so
// animations move only through clock.advance, and finished counts the pager's finished signal.
struct PagerTest : ::testing::Test {
  test::OnboardingStores stores;
  core::ManualClock clock;
  QWidget window;
  // Created before the pager and reparented to it in SetUp, so deleting the pager also deletes the
  // model.
  OnboardingViewModel* model = new OnboardingViewModel(stores.defaults, stores.tracker);
  int finished = 0;
  OnboardingView* pager = nullptr;

  void SetUp() override {
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1024, 768);
    // The layout is parented to window; addWidget below reparents the pager into the window.
    new QVBoxLayout(&window);
    window.layout()->setContentsMargins(0, 0, 0, 0);
    pager = new OnboardingView(*model, Clocks{clock, clock});
    QObject::connect(pager, &OnboardingView::finished, pager, [this] { ++finished; });
    model->setParent(pager);
    window.layout()->addWidget(pager);  // enters the window
    window.show();
    // Lets the show and layout events run so widget sizes are real before any test reads them.
    QCoreApplication::processEvents();
  }
  // Clicks at the centre so the press and the release both land inside the button.
  void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }
};

TEST_F(PagerTest, EntryFadesTheWelcomeInStepByStepAndNextAfterThreeSeconds) {
  // Entering the window alone tracks the welcome slide, before any click.
  EXPECT_EQ(stores.tracker.events, std::vector<std::string>{"onboarding_welcome_slide_viewed"});
  const QList<QWidget*> views = pager->welcomeSlide()->animatedViews();
  struct Check {
    std::chrono::milliseconds at;
    double icon, title, subtitle, next;
  } checks[] = {{299ms, 0, 0, 0, 0},  {920ms, 1, 0, 0, 0},  {999ms, 1, 0, 0, 0}, {1620ms, 1, 1, 0, 0},
                {2620ms, 1, 1, 1, 0}, {2999ms, 1, 1, 1, 0}, {3620ms, 1, 1, 1, 1}};  // frames are 16 ms
  // Check times are cumulative, so the clock advances by the gap from the previous check. Each
  // pair of checks sits just before and just after one element's fade.
  std::chrono::milliseconds now{0};
  for (const Check& c : checks) {
    clock.advance(c.at - now);
    now = c.at;
    SCOPED_TRACE(c.at.count());
    EXPECT_DOUBLE_EQ(opacity(views[0]), c.icon);
    EXPECT_DOUBLE_EQ(opacity(views[1]), c.title);
    EXPECT_DOUBLE_EQ(opacity(views[2]), c.subtitle);
    EXPECT_DOUBLE_EQ(opacity(pager->nextButton()), c.next);
    // The dots fade in together with Next.
    EXPECT_DOUBLE_EQ(opacity(pager->dotsContainer()), c.next);
  }
}

TEST_F(PagerTest, NextIsTransparentButNotDisabledAtFirst) {
  // An opacity of 0 does not stop Next from taking clicks.
  EXPECT_DOUBLE_EQ(opacity(pager->nextButton()), 0);
  click(pager->nextButton());
  EXPECT_EQ(model->currentSlideIndex(), 1);
}

TEST_F(PagerTest, ClicksMoveOneSlideAndUpdateStripButtonsAndDots) {
  // The clip is one slide wide, so slide i shows when the strip sits at -i * w.
  const int w = pager->slidesClip()->width();
  ASSERT_GT(w, 0);
  const int nextWidthWithArrow = pager->nextButton()->width();
  struct Step {
    const char* click;
    int index;
    const char* nextLabel;
  } steps[] = {{"next", 1, "Next"}, {"next", 2, "Get started"}, {"back", 1, "Next"}, {"next", 2, "Get started"}};
  for (const Step& s : steps) {
    click(std::string(s.click) == "next" ? pager->nextButton() : pager->backButton());
    // 400 ms lets the slide animation finish on the manual clock.
    clock.advance(400ms);
    SCOPED_TRACE(std::string(s.click) + " to " + std::to_string(s.index));
    EXPECT_EQ(model->currentSlideIndex(), s.index);
    EXPECT_EQ(pager->strip()->x(), -s.index * w);
    EXPECT_EQ(pager->backButton()->isVisible(), s.index != 0);
    EXPECT_EQ(pager->nextButton()->label(), QString::fromLatin1(s.nextLabel));
    // The last slide shows Get started without the arrow. Every other slide keeps the arrow and
    // the same button width.
    EXPECT_EQ(pager->nextButton()->showsIcon(), s.index != 2);
    if (s.index != 2) {
      EXPECT_EQ(pager->nextButton()->width(), nextWidthWithArrow);
    }
    const QList<double> dots = pager->dotAlphas();
    // The current dot is fully opaque and the others are at 0.3.
    for (int i = 0; i < dots.size(); ++i) EXPECT_DOUBLE_EQ(dots[i], i == s.index ? 1.0 : 0.3) << "dot " << i;
  }
  // Going back tracks nothing, and returning to slide 2 tracks the more-features slide again.
  EXPECT_EQ(
      stores.tracker.events,
      (std::vector<std::string>{"onboarding_welcome_slide_viewed", "onboarding_sessions_slide_viewed",
                                "onboarding_more_features_slide_viewed", "onboarding_more_features_slide_viewed"}));
  EXPECT_EQ(finished, 0);
  // On the last slide Next completes the onboarding: finished fires during the click, the flag is
  // stored, completed is the last event, and the index stays 2.
  click(pager->nextButton());  // "Get started"
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(stores.completed());
  EXPECT_EQ(stores.tracker.events.back(), "onboarding_completed");
  EXPECT_EQ(model->currentSlideIndex(), 2);
}

// Right to left the pages follow each other leftwards, Back leads at the right, and Next's arrow
// points left: the arrow's pixels are the left-to-right ones mirrored.
TEST_F(PagerTest, RightToLeftTurnsThePagesLeftwardsAndMirrorsTheButtons) {
  // Lets the entry fades finish so Next renders fully opaque in both directions.
  clock.advance(4s);
  const QImage ltrNext = test::renderWidget(*pager->nextButton());
  window.setLayoutDirection(Qt::RightToLeft);
  QCoreApplication::processEvents();
  const int w = pager->slidesClip()->width();
  // Walks 0, 1, 2, 1. Right to left, slide i sits (2 - i) * w from the strip's left edge, so the
  // strip moves to -(2 - i) * w.
  for (const int index : {0, 1, 2, 1}) {
    if (index != model->currentSlideIndex())
      click(index > model->currentSlideIndex() ? pager->nextButton() : pager->backButton());
    clock.advance(400ms);
    SCOPED_TRACE("slide " + std::to_string(index));
    ASSERT_EQ(model->currentSlideIndex(), index);
    const QWidget* slide = pager->slides()[index];
    EXPECT_EQ(slide->mapTo(pager->slidesClip(), QPoint(0, 0)).x(), 0) << "the current slide fills the clip";
    EXPECT_EQ(pager->strip()->x(), -(2 - index) * w);
    // Right to left, Next leads at the left edge and Back sits flush with the right edge of the
    // same parent.
    EXPECT_EQ(pager->nextButton()->x(), 0);
    if (index > 0) {
      EXPECT_EQ(pager->backButton()->geometry().right(), pager->nextButton()->parentWidget()->width() - 1);
    }
  }
  test::renderWindowToPng(window, "onboarding_rtl_sessions", Qt::black);

  const QImage rtlNext = test::renderWidget(*pager->nextButton());
  ASSERT_EQ(rtlNext.size(), ltrNext.size());
  // The arrow: 18 wide, 24 in from the trailing edge, whichever edge that is.
  const int side = 18, inset = 24;
  // In the left-to-right render the arrow is the 18 px column ending 24 px from the right; in the
  // right-to-left render it starts 24 px from the left.
  const QImage ltrArrow = ltrNext.copy(ltrNext.width() - inset - side, 0, side, ltrNext.height());
  const QImage rtlArrow = rtlNext.copy(inset, 0, side, rtlNext.height());
  EXPECT_EQ(rtlArrow, ltrArrow.transformed(QTransform::fromScale(-1, 1)));
  // Rules out an arrow that looks the same mirrored, which would pass the check above without
  // proving anything.
  EXPECT_NE(rtlArrow, ltrArrow);
}

TEST_F(PagerTest, ReleasingOutsideDoesNotClick) {
  PagerButton* next = pager->nextButton();
  QTest::mousePress(next, Qt::LeftButton, {}, next->rect().center());
  EXPECT_TRUE(next->isPressed());
  // The release lands 20 px past the right edge. The press showed, but no click may fire.
  QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(next->width() + 20, 5));
  EXPECT_EQ(model->currentSlideIndex(), 0);
}

TEST_F(PagerTest, ButtonsAreNamedButtonsAScreenReaderCanPress) {
  for (PagerButton* button : {pager->backButton(), pager->nextButton()}) {
    EXPECT_EQ(test::accessibleRole(button), QAccessible::Button);
    EXPECT_TRUE(test::accessibleState(button).focusable);
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(test::hasPressAction(button));
  }
  EXPECT_EQ(test::accessibleName(pager->nextButton()), "Next");
  EXPECT_EQ(test::accessibleName(pager->backButton()), "Back");
  // Presses through the accessibility action interface, the path a screen reader takes, instead of
  // the mouse.
  auto press = [](QWidget* button) {
    test::accessible(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  };
  press(pager->nextButton());
  press(pager->nextButton());
  EXPECT_EQ(model->currentSlideIndex(), 2);
  EXPECT_EQ(test::accessibleName(pager->nextButton()), "Get started");
  press(pager->backButton());
  EXPECT_EQ(model->currentSlideIndex(), 1);
  EXPECT_EQ(test::accessibleName(pager->nextButton()), "Next");
}

// The dots say which page shows, as a line of text a screen reader reads, and follow each turn.
TEST_F(PagerTest, TheDotsSayWhichPageShows) {
  QWidget* dots = pager->dotsContainer();
  EXPECT_EQ(test::accessibleRole(dots), QAccessible::StaticText);
  // The text is 1-based: index 0 reads Page 1 of 3.
  EXPECT_EQ(test::accessibleName(dots), "Page 1 of 3");
  QTest::mouseClick(pager->nextButton(), Qt::LeftButton, {}, pager->nextButton()->rect().center());
  EXPECT_EQ(test::accessibleName(dots), "Page 2 of 3");
  QTest::mouseClick(pager->nextButton(), Qt::LeftButton, {}, pager->nextButton()->rect().center());
  EXPECT_EQ(test::accessibleName(dots), "Page 3 of 3");
  QTest::mouseClick(pager->backButton(), Qt::LeftButton, {}, pager->backButton()->rect().center());
  EXPECT_EQ(test::accessibleName(dots), "Page 2 of 3");
}

TEST_F(PagerTest, KeysPressTheButtonsAndTurnThePages) {
  window.hide();
  // The window is shown active, no longer off-screen, so keyboard focus and key events can reach
  // it.
  window.setAttribute(Qt::WA_DontShowOnScreen, false);  // a window the keys can go to
  ASSERT_TRUE(test::showActive(window));
  ASSERT_EQ(QApplication::focusWidget(), pager->nextButton()) << "Back is hidden on the first page";
  struct Step {
    Qt::Key key;
    int index;
    const char* focused;
  } steps[] = {
      {Qt::Key_Right, 1, "Next"},  {Qt::Key_Right, 2, "Get started"}, {Qt::Key_Right, 2, "Get started"},
      {Qt::Key_Left, 1, "Next"},   {Qt::Key_Left, 0, "Next"},         {Qt::Key_Left, 0, "Next"},
      {Qt::Key_Return, 1, "Next"}, {Qt::Key_Tab, 1, "Back"},          {Qt::Key_Space, 0, "Next"},
      {Qt::Key_Space, 1, "Next"},  {Qt::Key_Backtab, 1, "Back"},      {Qt::Key_Return, 0, "Next"},
      {Qt::Key_Enter, 1, "Next"},  {Qt::Key_Space, 2, "Get started"},
  };
  // Right and Left turn pages from either button and stop at the ends. Return, Enter and Space
  // press the focused button, while Tab and Backtab move focus between Back and Next. Pressing
  // Back on page 1 hides Back, and focus falls to Next.
  for (const Step& s : steps) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), s.key);
    clock.advance(400ms);
    // QTest::toString returns a new[] array, and unique_ptr<char[]> frees it after the trace reads
    // it.
    SCOPED_TRACE(std::unique_ptr<char[]>(QTest::toString(s.key)).get());
    EXPECT_EQ(model->currentSlideIndex(), s.index);
    EXPECT_EQ(test::accessibleName(QApplication::focusWidget()), QString::fromLatin1(s.focused));
  }
  EXPECT_EQ(finished, 0);
  // On the last page: Backtab to Back, wait for its focus ring, then Tab back to Get started and
  // press Return to finish.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  clock.advance(2s);
  test::renderWindowToPng(window, "onboarding_back_focused", Qt::black);
  EXPECT_TRUE(ui::FocusRing::of(pager->backButton())->isShown());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(finished, 1);
}

TEST_F(PagerTest, OnlyTheShownSlideIsInTheAccessibilityTree) {
  auto shownSlides = [this] {
    std::vector<int> shown;
    for (int i = 0; i < pager->slides().size(); ++i)
      if (!test::accessibleState(pager->slides()[i]).invisible) shown.push_back(i);
    return shown;
  };
  EXPECT_EQ(shownSlides(), std::vector<int>{0});
  click(pager->nextButton());
  // While the strip moves, all three slides pass through view and stay in the tree; once it stops,
  // only the current one remains.
  EXPECT_EQ(shownSlides(), (std::vector<int>{0, 1, 2})) << "the strip slides past them";
  clock.advance(400ms);
  EXPECT_EQ(shownSlides(), std::vector<int>{1});
  click(pager->backButton());
  clock.advance(400ms);
  EXPECT_EQ(shownSlides(), std::vector<int>{0});
}

TEST_F(PagerTest, ButtonsShowHoverAndPress) {
  PagerButton* next = pager->nextButton();
  PagerButton* back = pager->backButton();
  // A hand-built enter event gives hover without moving a real cursor.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(next, &enter);
  // Next shows 0.9 on hover and 0.8 when pressed. Back raises its background from 0.08 to 0.12 on
  // hover and shows 0.7 when pressed. Leaving restores both values, even while the button is still
  // pressed.
  EXPECT_DOUBLE_EQ(next->stateOpacity(), 0.9);
  QTest::mousePress(next, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_DOUBLE_EQ(next->stateOpacity(), 0.8);
  QApplication::sendEvent(back, &enter);
  EXPECT_DOUBLE_EQ(back->backgroundAlpha(), 0.12);
  QTest::mousePress(back, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_DOUBLE_EQ(back->stateOpacity(), 0.7);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(back, &leave);
  EXPECT_DOUBLE_EQ(back->backgroundAlpha(), 0.08);
  EXPECT_DOUBLE_EQ(back->stateOpacity(), 1.0);
}

TEST_F(PagerTest, BreaksCardSlidesInOnEveryArrivalAndCycles) {
  ScheduledBreaksCell* cell = pager->sessionsSlide()->breaksCell();
  // Hidden before the sessions slide has been reached.
  EXPECT_DOUBLE_EQ(cell->notificationOffset(), ScheduledBreaksCell::kHiddenOffset);
  click(pager->nextButton());
  clock.advance(299ms);
  EXPECT_DOUBLE_EQ(cell->notificationOffset(), ScheduledBreaksCell::kHiddenOffset);
  clock.advance(620ms);
  // The card slides in between 299 and 919 ms after the click that reaches the slide.
  EXPECT_DOUBLE_EQ(cell->notificationOffset(), ScheduledBreaksCell::kShownOffset);
  EXPECT_DOUBLE_EQ(opacity(cell->notification()), 1);
  // Closing slides it out; a fresh card from 45 slides in 1 s after that.
  QPointer<BreakReminderDemoNotification> first = cell->notification();
  cell->hideNotification();
  clock.advance(400ms);
  EXPECT_DOUBLE_EQ(cell->notificationOffset(), ScheduledBreaksCell::kHiddenOffset);
  // deleteLater only runs when DeferredDelete events are sent. Sending them before and after the 1
  // ms tick settles both the old card's deletion and the new card's creation.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  clock.advance(1ms);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  ASSERT_TRUE(cell->notification());
  EXPECT_EQ(cell->notification()->remainingTimeInSeconds(), 45);
  // 900 ms after the new card appears it is still hidden; 1.7 s after, it has slid in.
  clock.advance(900ms);
  EXPECT_DOUBLE_EQ(cell->notificationOffset(), ScheduledBreaksCell::kHiddenOffset);
  clock.advance(800ms);
  EXPECT_DOUBLE_EQ(cell->notificationOffset(), ScheduledBreaksCell::kShownOffset);
  // The card counts down once a second and never shows 0.
  clock.advance(60s);
  // Flushes deletions so a card replaced during the minute is gone and notification() returns the
  // current one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(cell->notification());
  EXPECT_GE(cell->notification()->remainingTimeInSeconds(), 1);
  EXPECT_FALSE(cell->notification()->descriptionText().contains(QStringLiteral(" 0 seconds")));
}

TEST_F(PagerTest, PillPillHangsFromTheCardTop) {
  click(pager->nextButton());  // the slide is laid out once shown
  clock.advance(400ms);
  CountdownPanelCell* cell = pager->sessionsSlide()->countdownPanelCell();
  // The pill is 180 x 32, at the cell's top and centred horizontally.
  EXPECT_EQ(cell->pill()->size(), QSize(180, 32));
  EXPECT_EQ(cell->pill()->y(), 0);
  EXPECT_EQ(cell->pill()->geometry().center().x(), cell->rect().center().x());
  // 45:00 is the countdown's start, 2700 s.
  EXPECT_EQ(cell->remainingTime()->countdownText(), QStringLiteral("45:00"));
}

TEST(CountdownPanelCellTest, CountdownStopsAtZero) {
  core::ManualClock clock;
  CountdownPanelCell cell(Clocks{clock, clock});
  // 5 s past the 2700 s start, the text must read 00:00 and go no lower.
  clock.advance(2700s + 5s);
  EXPECT_EQ(cell.remainingTime()->countdownText(), QStringLiteral("00:00"));
}

TEST_F(PagerTest, EverySlideIsAboutThisAppOnThisSystem) {
  // Three slides, three dots; none advertises an app for another system.
  EXPECT_EQ(pager->slides().size(), 3);
  EXPECT_EQ(pager->dotAlphas().size(), 3);
  // Scans every QLabel in every slide for the three words.
  for (QWidget* slide : pager->slides())
    for (QLabel* label : slide->findChildren<QLabel*>())
      for (const char* word : {"iOS", "iPhone", "Mac"})
        EXPECT_FALSE(label->text().contains(QString::fromLatin1(word))) << label->text().toStdString();
}

TEST_F(PagerTest, NothingRunsOnceThePagerIsGone) {
  click(pager->nextButton());
  // A click starts the slide animation, which registers timers on the manual clock.
  EXPECT_GT(clock.pendingTimers(), 0u);
  delete pager;
  // Deleting the pager must cancel every timer it registered, so advancing the clock afterwards
  // runs nothing of a deleted widget.
  EXPECT_EQ(clock.pendingTimers(), 0u);
  clock.advance(10s);
}

// The window starts hidden, and show places it as placeOnScreen does and tracks the welcome slide.
// A second show replaces the pager, stops its timers and tracks welcome again. Completing hides
// the window, then runs the latest callback once on a later event-loop turn; the first callback
// never runs.
TEST(OnboardingWindowTest, ShowsCentredReplacesItsPagerAndFinishesAfterClosing) {
  test::OnboardingStores stores;
  core::ManualClock clock;
  OnboardingWindowController controller(stores.defaults, stores.tracker, Clocks{clock, clock});
  controller.window()->setAttribute(Qt::WA_DontShowOnScreen);
  EXPECT_FALSE(controller.window()->isVisible());
  int firstCalls = 0;
  controller.show([&] { ++firstCalls; });
  QPointer<OnboardingView> first = controller.pager();
  EXPECT_TRUE(controller.window()->isVisible());
  EXPECT_EQ(test::accessibleRole(controller.window()), QAccessible::Window);
  EXPECT_EQ(test::accessibleName(controller.window()), "Welcome to Norv");
  // Resizable down to a size that fits 1366 x 768 with a panel; as large as the free area allows.
  const QRect placed =
      ui::placeOnScreen(QSize(1024, 768), QSize(900, 640), QGuiApplication::primaryScreen()->availableGeometry());
  // The minimum is 900 x 640 unless the placed size is smaller, and boundedTo clips it to that
  // size.
  EXPECT_EQ(controller.window()->minimumSize(), QSize(900, 640).boundedTo(placed.size()));
  EXPECT_GT(controller.window()->maximumWidth(), 1024);
  EXPECT_EQ(controller.window()->size(), placed.size());
  EXPECT_EQ(controller.window()->pos(), placed.topLeft());
  QCoreApplication::processEvents();
  // The timer count with one pager, to compare against after the replacement.
  const auto timersOfOne = clock.pendingTimers();

  bool windowOpenAtCallback = true;
  int calls = 0;
  controller.show([&] {
    windowOpenAtCallback = controller.window()->isVisible();
    ++calls;
  });
  // The QPointer is already null, so the old pager is destroyed during show, not deferred.
  EXPECT_TRUE(first.isNull()) << "the second show replaces the first pager";
  EXPECT_EQ(controller.window()->findChildren<OnboardingView*>().size(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(clock.pendingTimers(), timersOfOne) << "the old pager's timers stopped";
  EXPECT_EQ(stores.tracker.events,
            (std::vector<std::string>{"onboarding_welcome_slide_viewed", "onboarding_welcome_slide_viewed"}));

  OnboardingView* pager = controller.pager();
  // Two clicks reach the last slide; the next three all press Get started, and completion must
  // still happen once.
  for (int i = 0; i < 4; ++i)
    QTest::mouseClick(pager->nextButton(), Qt::LeftButton, {}, pager->nextButton()->rect().center());
  QTest::mouseClick(pager->nextButton(), Qt::LeftButton, {}, pager->nextButton()->rect().center());
  EXPECT_EQ(calls, 0) << "the completion runs on a later turn";
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 1) << "once, even after a double click";
  EXPECT_EQ(firstCalls, 0);
  // The window is already hidden when the completion callback runs.
  EXPECT_FALSE(windowOpenAtCallback);
  EXPECT_TRUE(stores.completed());
}

}  // namespace
}  // namespace norv::onboarding
