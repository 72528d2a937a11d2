/*
 * Tests FadeIn, fadeInOnce and the view modifiers. FadeIn runs on a core::ManualClock, so its
 * delay passes only when the test advances the clock, and pendingTimers shows what is scheduled.
 * The fade itself is stepped by setting the animation's current time. Swatch is a plain filled
 * widget with a fixed size hint, used as content. The appearance override and AnimatedRegistry are
 * process-wide, so the tests reset the entries they use.
 */
#include "tests/ui/Render.h"
#include "ui/effects/WidgetEffects.h"

#include "core/time/ManualClock.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <vector>

namespace norv::ui {
namespace {

using norv::test::pixel;
using norv::test::renderWidget;
using norv::test::saveForReview;

// Fills its whole rect with one colour, so a pixel check can tell content from clipping or border.
class Swatch : public QWidget {
 public:
  explicit Swatch(QColor color, QSize size = QSize(40, 40)) : color_(color), size_(size) {}
  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

 private:
  QColor color_;
  QSize size_;
};

using norv::test::hover;

TEST(FadeInTest, RevealsAfterTheDelayWithAnEaseInOutFadeAndOnlyOnce) {
  core::ManualClock clock;
  // The delay is 1.0 s and no duration is given, so the default 0.6 s (600 ms) applies. Content
  // starts at opacity 0, and nothing is scheduled until the widget is shown.
  FadeIn fade(new Swatch(Qt::red), FadeInAnimation{1.0}, nullptr, clock);
  EXPECT_DOUBLE_EQ(fade.configuration().duration, 0.6);
  EXPECT_DOUBLE_EQ(fade.contentOpacity(), 0.0);
  EXPECT_EQ(clock.pendingTimers(), 0u);

  fade.show();
  EXPECT_EQ(clock.pendingTimers(), 1u);
  // 999 ms of the 1000 ms delay have passed, which is not yet enough.
  clock.advance(std::chrono::milliseconds(999));
  EXPECT_FALSE(fade.isRevealed());

  // Leaves the screen before the delay: nothing waits while it is hidden.
  // Back on screen the full delay starts again, and it reveals once.
  fade.hide();
  EXPECT_EQ(clock.pendingTimers(), 0u);
  fade.show();
  int reveals = 0;
  // Connected after the second show, so only the reveal of the restarted delay is counted.
  QObject::connect(&fade, &FadeIn::revealed, &fade, [&] { ++reveals; });
  clock.advance(std::chrono::milliseconds(999));
  EXPECT_EQ(reveals, 0);
  // 999 + 1 = 1000 ms completes the restarted delay.
  clock.advance(std::chrono::milliseconds(1));
  EXPECT_EQ(reveals, 1);
  EXPECT_TRUE(fade.isRevealed());
  EXPECT_EQ(fade.animation().duration(), 600);
  // Steps the animation by hand. Of 600 ms, 300 is half and 100 is one sixth, and one sixth is the
  // linear opacity the eased value must stay below.
  fade.animation().setCurrentTime(300);
  EXPECT_NEAR(fade.contentOpacity(), 0.5, 0.01);  // symmetric curve: half way at half time
  fade.animation().setCurrentTime(100);
  EXPECT_LT(fade.contentOpacity(), 100.0 / 600);  // eases in
  fade.animation().setCurrentTime(600);
  EXPECT_DOUBLE_EQ(fade.contentOpacity(), 1.0);

  // Shown again later: stays visible, nothing new scheduled.
  fade.hide();
  fade.show();
  EXPECT_EQ(clock.pendingTimers(), 0u);
  EXPECT_DOUBLE_EQ(fade.contentOpacity(), 1.0);
}

TEST(FadeInTest, ZeroDelayRevealsOnTheNextTurnOfTheEventLoop) {
  // Zero delay, with no clock passed. The reveal does not happen inside show() but on one pass of
  // processEvents.
  FadeIn fade(new Swatch(Qt::red), FadeInAnimation{0, 0.6});
  fade.show();
  EXPECT_FALSE(fade.isRevealed());
  QCoreApplication::processEvents();
  EXPECT_TRUE(fade.isRevealed());
}

TEST(FadeInOnceTest, AnIdFadesOnlyTheFirstTimeItIsShown) {
  core::ManualClock clock;
  const QString id = QStringLiteral("daemon-approval");
  // The registry is shared by the whole process, so the id is removed first to make this test
  // independent of order.
  AnimatedRegistry::animatedIds().remove(id);

  auto* first = new Swatch(Qt::green);
  // Delay 0.2 s and duration 0.6 s. The first use wraps the widget, but the id is recorded only
  // when the wrapper is shown.
  QWidget* wrapped = fadeInOnce(first, id, 0.2, 0.6, clock);
  ASSERT_NE(wrapped, first);
  EXPECT_NE(qobject_cast<FadeIn*>(wrapped), nullptr);
  EXPECT_FALSE(AnimatedRegistry::animatedIds().contains(id));
  wrapped->show();
  EXPECT_TRUE(AnimatedRegistry::animatedIds().contains(id));

  auto* second = new Swatch(Qt::green);
  // Once the id is recorded, the widget comes back unwrapped. Neither widget has a parent, so the
  // test deletes both.
  EXPECT_EQ(fadeInOnce(second, id, 0.2, 0.6, clock), second);
  delete second;
  delete wrapped;
}

TEST(ViewModifiersTest, CursorPointerOnHoverPushesAndPopsOnlyWhenAskedTo) {
  QWidget off;
  // When disabled, hovering sets no cursor at all.
  cursorPointerOnHover(&off, false);
  hover(off, true);
  EXPECT_FALSE(off.testAttribute(Qt::WA_SetCursor));
  hover(off, false);

  QWidget on;
  on.setCursor(Qt::IBeamCursor);
  // The I-beam is set first so that its return after leave can be seen.
  auto* modifier = cursorPointerOnHover(&on, true);
  hover(on, true);
  EXPECT_TRUE(modifier->isHovered());
  EXPECT_EQ(on.cursor().shape(), Qt::PointingHandCursor);
  hover(on, true);  // a repeated enter pushes nothing more
  hover(on, false);
  EXPECT_EQ(on.cursor().shape(), Qt::IBeamCursor);
  // A leave with nothing pushed leaves the cursor as it is.
  hover(on, false);
  EXPECT_EQ(on.cursor().shape(), Qt::IBeamCursor);
}

TEST(ViewModifiersTest, RoundedCornerClipsAndRoundedBorderOverlays) {
  QWidget host;
  // Radius m clips only the corners: (0, 0) is transparent, while (24, 0) on the top edge and the
  // centre stay red.
  auto* clipped = new RoundedCorner(new Swatch(Qt::red, QSize(48, 48)), CornerRadius::m, &host);
  host.resize(48, 48);
  clipped->resize(48, 48);
  const QImage image = renderWidget(host);
  saveForReview(image, QStringLiteral("modifier-rounded-corner"));
  EXPECT_EQ(pixel(image, 0, 0).alpha(), 0);
  EXPECT_EQ(pixel(image, 24, 24), QColor(Qt::red));
  EXPECT_EQ(pixel(image, 24, 0), QColor(Qt::red));

  Swatch target(Qt::white, QSize(60, 30));
  // The target is resized after the overlay is made, to show that the overlay follows it to 80×40.
  // The overlay ignores the mouse, so clicks reach the target. The border is black at the top
  // edge, and the inside stays white.
  QWidget* overlay = roundedBorder(&target, Qt::black, 2, CornerRadius::s);
  target.resize(80, 40);
  const QImage bordered = renderWidget(target);
  EXPECT_EQ(overlay->geometry(), QRect(0, 0, 80, 40));
  EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
  saveForReview(bordered, QStringLiteral("modifier-rounded-border"));
  EXPECT_EQ(pixel(bordered, 40, 0), QColor(Qt::black));
  EXPECT_EQ(pixel(bordered, 40, 20), QColor(Qt::white));
}

TEST(ViewModifiersTest, FullWidthAndFullHeightAndAppearance) {
  QLabel label(QStringLiteral("A long text that wraps over several lines when narrow"));
  // fullHeight turns on word wrap and height-for-width with a Minimum vertical policy. fullWidth
  // then makes the width Expanding.
  fullHeight(&label);
  EXPECT_TRUE(label.wordWrap());
  EXPECT_TRUE(label.sizePolicy().hasHeightForWidth());
  EXPECT_EQ(label.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
  fullWidth(&label);
  EXPECT_EQ(label.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

  Theme::instance().setAppearanceOverride(Appearance::Dark);
  EXPECT_EQ(currentAppearance(), Appearance::Dark);
  Theme::instance().setAppearanceOverride(Appearance::Light);
  EXPECT_EQ(currentAppearance(), Appearance::Light);
  // Clears the override so that later tests follow the palette again.
  Theme::instance().setAppearanceOverride(std::nullopt);
}

}  // namespace
}  // namespace norv::ui
