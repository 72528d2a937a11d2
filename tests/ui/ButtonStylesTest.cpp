/*
 * Render tests for StyledButton with its three interchangeable styles: primary (NorvButtonStyle),
 * secondary and text. Each test builds a button with a style, renders it to an image, and checks
 * pixels, size hints, cursors and the state of the style's animations. The style objects expose
 * their animations, so a test can move them to an exact time and check values such as the loading
 * progress, the hover tint or the spinner angle. Theme::instance() is process-wide, so the
 * appearance test clears its override at the end.
 */
#include "tests/ui/Render.h"
#include "ui/controls/ButtonStyles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace norv::ui {
namespace {

using norv::test::near;
using norv::test::pixel;
using norv::test::renderWidget;
using norv::test::saveForReview;

using norv::test::hover;

// One row per style: a factory that takes the full-width flag, the expected fill colour at the
// padding probe, and whether hovering should show the pointing hand.
struct StyleCase {
  const char* name;
  std::function<std::unique_ptr<ButtonStyle>(bool fullWidth)> make;
  std::function<QColor()> fill;  // invalid: no fill
  bool pointingHand;
};

const StyleCase kStyles[] = {
    {"primary", [](bool fw) { return std::make_unique<NorvButtonStyle>(false, fw); }, [] { return primaryColor(); },
     true},
    {"secondary", [](bool fw) { return std::make_unique<SecondaryButtonStyle>(fw); },
     [] {
       // The secondary fill is the primary colour at 10% alpha, the same resting value that tint()
       // reports in the hover test.
       QColor c = primaryColor();
       c.setAlphaF(0.1f);
       return c;
     },
     true},
    {"text", [](bool fw) { return std::make_unique<TextButtonStyle>(fw); }, [] { return QColor(); }, true},
};

TEST(ButtonStyles, FillDisabledOpacityPressedAndCursorPerStyle) {
  for (const StyleCase& c : kStyles) {
    SCOPED_TRACE(c.name);
    StyledButton button(QStringLiteral("Continue"), c.make(false));
    // The button is sized to its hint so the probe at x = 3 lands in the padding, left of the
    // label.
    button.resize(button.sizeHint());
    const QImage normal = renderWidget(button);
    saveForReview(normal, QStringLiteral("button-%1-normal").arg(QLatin1String(c.name)));

    // The fill sits in the padding, left of the label, at mid height.
    const QPoint probe(3, button.height() / 2);
    // The text style has no fill, so its colour probe is skipped.
    if (c.fill().isValid()) {
      EXPECT_TRUE(near(pixel(normal, probe.x(), probe.y()), c.fill())) << c.name;
    }

    // Pressing changes nothing in the look.
    button.setDown(true);
    // The whole image must match the normal one pixel for pixel, so any pressed shading fails the
    // test.
    EXPECT_EQ(renderWidget(button), normal);
    button.setDown(false);

    // Disabled directly or through a parent: the whole button at half opacity.
    QWidget parent;
    button.setParent(&parent);
    // Disabling the parent disables the child in Qt, which covers the "through a parent" case.
    parent.setEnabled(false);
    const QImage disabled = renderWidget(button);
    saveForReview(disabled, QStringLiteral("button-%1-disabled").arg(QLatin1String(c.name)));
    if (c.fill().isValid()) {
      // The alpha must halve within ±2 for rounding. For example, the opaque primary fill goes
      // from 255 to about 128.
      EXPECT_NEAR(pixel(disabled, probe.x(), probe.y()).alpha(), c.fill().alpha() / 2, 2);
    }
    EXPECT_DOUBLE_EQ(button.paintOpacity(), 0.5);
    parent.setEnabled(true);
    // Detaching is required: parent is declared after button, so it is destroyed first, and it
    // would delete a child that lives on the stack.
    button.setParent(nullptr);

    // Pointer over it: the pointing hand where the style asks for it.
    hover(button, true);
    // The cursor must have been set explicitly (WA_SetCursor) and be the pointing hand; an
    // inherited cursor does not count.
    EXPECT_EQ(button.testAttribute(Qt::WA_SetCursor) && button.cursor().shape() == Qt::PointingHandCursor,
              c.pointingHand);
    hover(button, false);
    // After the pointer leaves, the shape must read as the arrow again.
    EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
  }
}

TEST(ButtonStyles, FullWidthSpansTheContainerAndOtherwiseKeepsTheNaturalWidth) {
  for (const StyleCase& c : kStyles) {
    SCOPED_TRACE(c.name);
    for (bool fullWidth : {false, true}) {
      QWidget container;
      // The layout and the button become children of container, which deletes them at the end of
      // each iteration.
      auto* layout = new QHBoxLayout(&container);
      layout->setContentsMargins(0, 0, 0, 0);
      auto* button = new StyledButton(QStringLiteral("Save"), c.make(fullWidth));
      layout->addWidget(button);
      container.resize(400, 60);
      // activate() applies the layout's geometry now, with no event loop needed before widths are
      // read.
      layout->activate();
      if (fullWidth) {
        // With zero margins, a full-width button takes all 400 px of the container.
        EXPECT_EQ(button->width(), 400);
        const QImage image = renderWidget(*button);
        if (c.fill().isValid()) {
          // x = 396 lies 4 px inside the right edge, so the fill must reach the far end, not just
          // stretch the hit area.
          EXPECT_TRUE(near(pixel(image, 396, button->height() / 2), c.fill()));
        }
        if (std::string(c.name) == "primary") saveForReview(image, QStringLiteral("button-primary-fullwidth"));
      } else {
        // Without the flag, the button keeps its natural width even with 400 px available.
        EXPECT_EQ(button->width(), button->sizeHint().width());
      }
    }
  }
}

TEST(ButtonStyles, PaddingAndFontsComeFromTheTokens) {
  const QString title = QStringLiteral("Sign in");
  // The advance is rounded up, as the size hint is an integer. For example, an advance of 61.2
  // counts as 62.
  auto advance = [&](const QFont& f) { return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(title))); };

  StyledButton secondary(title, std::make_unique<SecondaryButtonStyle>());
  // The width is the label advance in the small font plus Padding::m on each side. With an advance
  // of 62 and a padding of 12, the width would be 86.
  EXPECT_EQ(secondary.sizeHint().width(), advance(systemFont(FontSize::small)) + 2 * int(Padding::m));

  StyledButton text(title, std::make_unique<TextButtonStyle>(false));
  EXPECT_EQ(text.sizeHint().width(), advance(text.font()));  // no padding: the label is the hit area

  StyledButton primary(title, std::make_unique<NorvButtonStyle>(false, false));
  // The primary style uses the regular font size with the same padding.
  EXPECT_EQ(primary.sizeHint().width(), advance(systemFont(FontSize::regular)) + 2 * int(Padding::m));
}

TEST(PrimaryButtonStyle, LoadingSwapsLabelForSpinnerWithoutChangingSize) {
  StyledButton button(QStringLiteral("Sign in"), std::make_unique<NorvButtonStyle>(false, false));
  // The typed pointer gives access to the style's loading state and animations.
  auto* style = button.buttonStyleAs<NorvButtonStyle>();
  ASSERT_NE(style, nullptr);
  button.resize(button.sizeHint());
  const QSize before = button.sizeHint();
  const QImage idle = renderWidget(button);

  // Away from the pointer the swap is immediate.
  style->setLoading(true);
  EXPECT_EQ(button.sizeHint(), before);
  EXPECT_NE(style->fadeAnimation()->state(), QAbstractAnimation::Running);
  // A progress of 1.0 means the spinner shows fully and the label is gone.
  EXPECT_DOUBLE_EQ(style->loadingProgress(), 1.0);
  const QImage loading = renderWidget(button);
  saveForReview(loading, QStringLiteral("button-primary-loading"));
  EXPECT_NE(loading, idle);

  // No label pixels left: only fill and the ring (in the secondary colour)
  // differ from a plain fill, and the ring stays within 11 px of the centre.
  const QPointF centre(button.width() / 2.0, button.height() / 2.0);
  for (int y = 0; y < loading.height(); ++y)
    for (int x = 0; x < loading.width(); ++x) {
      const QColor c = pixel(loading, x, y);
      if (c.alpha() == 255 && !near(c, primaryColor(), 8)) {
        EXPECT_LE(std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()), 11.5) << x << "," << y;
      }
    }

  // Disabled while loading: the ring shows at half opacity with the rest.
  button.setEnabled(false);
  const QImage disabledLoading = renderWidget(button);
  saveForReview(disabledLoading, QStringLiteral("button-primary-loading-disabled"));
  // The opaque fill at half opacity gives an alpha of about 128 (255 / 2).
  EXPECT_NEAR(pixel(disabledLoading, 3, button.height() / 2).alpha(), 128, 2);
  button.setEnabled(true);

  // Back to the label at once, with no width change.
  style->setLoading(false);
  EXPECT_DOUBLE_EQ(style->loadingProgress(), 0.0);
  // The size hint must match the idle one, so the label's width is kept even while the spinner
  // shows.
  EXPECT_EQ(button.sizeHint(), before);
  EXPECT_EQ(renderWidget(button), idle);
}

TEST(PrimaryButtonStyle, UnderThePointerLabelAndRingCrossFadeLinearlyOverAFifthOfASecond) {
  StyledButton button(QStringLiteral("Sign in"), std::make_unique<NorvButtonStyle>(false, false));
  auto* style = button.buttonStyleAs<NorvButtonStyle>();
  hover(button, true);
  // Both directions are checked: into loading and back out of it.
  for (const bool loading : {true, false}) {
    SCOPED_TRACE(loading);
    style->setLoading(loading);
    // The fade runs only because the pointer is over the button; away from it, the swap is
    // immediate.
    ASSERT_EQ(style->fadeAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(style->fadeAnimation()->duration(), 200);
    EXPECT_EQ(style->fadeAnimation()->easingCurve().type(), QEasingCurve::Linear);
    // Halfway through the 200 ms fade, the linear curve gives 0.5 whichever way it runs.
    style->fadeAnimation()->setCurrentTime(100);
    EXPECT_NEAR(style->loadingProgress(), 0.5, 1e-6);
    style->fadeAnimation()->setCurrentTime(200);
    EXPECT_DOUBLE_EQ(style->loadingProgress(), loading ? 1.0 : 0.0);
  }
  // Once the pointer has left, the next change happens at once.
  style->setLoading(true);
  style->fadeAnimation()->setCurrentTime(100);
  hover(button, false);
  style->setLoading(false);
  EXPECT_NE(style->fadeAnimation()->state(), QAbstractAnimation::Running);
  EXPECT_DOUBLE_EQ(style->loadingProgress(), 0.0);
}

TEST(PrimaryButtonStyle, SpinnerTurnsOnceASecondOnlyWhileItCanBeSeen) {
  StyledButton button(QStringLiteral("Go"), std::make_unique<NorvButtonStyle>(false, false));
  auto* style = button.buttonStyleAs<NorvButtonStyle>();
  // The button must be visible, since the spinner turns only while it can be seen.
  button.show();
  // An invisible ring would wake the machine 60 times a second for nothing.
  EXPECT_EQ(style->rotationAnimation()->state(), QAbstractAnimation::Stopped) << "not loading";
  style->setLoading(true);
  EXPECT_EQ(style->rotationAnimation()->state(), QAbstractAnimation::Running);
  button.hide();
  EXPECT_EQ(style->rotationAnimation()->state(), QAbstractAnimation::Stopped) << "hidden";
  button.show();
  EXPECT_EQ(style->rotationAnimation()->state(), QAbstractAnimation::Running);
  EXPECT_EQ(style->rotationAnimation()->duration(), 1000);
  // A loop count of -1 makes the animation repeat until it is stopped.
  EXPECT_EQ(style->rotationAnimation()->loopCount(), -1);
  style->rotationAnimation()->setCurrentTime(250);
  // 250 ms of a 1000 ms turn is a quarter turn, so the angle is 90°.
  EXPECT_NEAR(style->rotationAngle(), 90, 1e-6);
  // Hover changes no colour of this style.
  const QImage before = renderWidget(button);
  hover(button, true);
  EXPECT_TRUE(style->isHovered());
  EXPECT_EQ(renderWidget(button), before);
}

TEST(SecondaryButtonStyle, HoverTintFadesLinearlyBetweenTenAndTwentyPercent) {
  StyledButton button(QStringLiteral("Add website"), std::make_unique<SecondaryButtonStyle>());
  button.resize(button.sizeHint());
  auto* style = button.buttonStyleAs<SecondaryButtonStyle>();
  // At rest the tint is 0.1, matching the secondary fill in kStyles.
  EXPECT_DOUBLE_EQ(style->tint(), 0.1);

  hover(button, true);
  EXPECT_EQ(style->hoverAnimation()->duration(), 100);
  // Halfway through the 100 ms fade, the tint is midway between 0.1 and 0.2.
  style->hoverAnimation()->setCurrentTime(50);
  EXPECT_NEAR(style->tint(), 0.15, 1e-6);
  style->hoverAnimation()->setCurrentTime(100);
  EXPECT_NEAR(style->tint(), 0.2, 1e-6);
  const QImage hovered = renderWidget(button);
  saveForReview(hovered, QStringLiteral("button-secondary-hovered"));
  // A tint of 0.2 gives an alpha of 0.2 × 255 = 51 at the padding probe.
  EXPECT_NEAR(pixel(hovered, 3, button.height() / 2).alpha(), 51, 2);

  hover(button, false);
  // At the end of the 100 ms fade back, the tint is again the resting 0.1.
  style->hoverAnimation()->setCurrentTime(100);
  EXPECT_NEAR(style->tint(), 0.1, 1e-6);
}

TEST(CustomSpinnerStyle, RingLeavesOutTheFirstThirtyPercentClockwiseFromThreeOclock) {
  // A size of 20 gives the radius of 10 that the point checks below use.
  const CustomSpinnerStyle spinner{20, Qt::black};
  const QPainterPath path = spinner.ringPath(QPointF(10, 10));
  // 30% of a turn is 108°. The path starts where the gap ends and runs clockwise back to three
  // o'clock.
  const double gap = 0.3 * 2 * std::numbers::pi;
  // Clockwise on screen (y down) from three o'clock.
  EXPECT_NEAR(path.pointAtPercent(0).x(), 10 + 10 * std::cos(gap), 1e-2);
  EXPECT_NEAR(path.pointAtPercent(0).y(), 10 + 10 * std::sin(gap), 1e-2);
  EXPECT_NEAR(path.pointAtPercent(1).x(), 20, 1e-3);
  EXPECT_NEAR(path.pointAtPercent(1).y(), 10, 1e-3);
  // The ring covers 70% of the circumference, 0.7 × 2π × 10 ≈ 44 px, with 0.2 px of slack for the
  // path's approximation.
  EXPECT_NEAR(path.length(), 0.7 * 2 * std::numbers::pi * 10, 0.2);
  // Just past three o'clock, clockwise, lies in the gap: no ring there.
  QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    spinner.paint(p, QPointF(12, 12));
  }
  saveForReview(image.scaled(96, 96), QStringLiteral("spinner-ring"));
  EXPECT_EQ(pixel(image, 19, 17).alpha(), 0);   // ~40° clockwise: gap
  EXPECT_GT(pixel(image, 12, 2).alpha(), 100);  // twelve o'clock: ring
  EXPECT_GT(pixel(image, 2, 12).alpha(), 100);  // nine o'clock: ring
}

TEST(ButtonStyles, ChangingTheStyleDropsTheOldOnesHelpers) {
  StyledButton button(QStringLiteral("Go"), std::make_unique<NorvButtonStyle>(true, false));
  button.show();
  // The count includes the helper objects the loading-enabled primary style added as children of
  // the shown button.
  const int before = button.findChildren<QObject*>().size();
  button.setButtonStyle(std::make_unique<SecondaryButtonStyle>());
  button.setButtonStyle(std::make_unique<NorvButtonStyle>(false, false));
  // After switching to another style and back, the count must be unchanged, so each replaced
  // style's helpers are gone.
  EXPECT_EQ(button.findChildren<QObject*>().size(), before);
  // Hovering after the swaps exercises the current style; only the test's own failure checks apply
  // here.
  hover(button, true);
  hover(button, false);
}

}  // namespace
}  // namespace norv::ui

namespace norv::ui {
namespace {

TEST(ButtonStyles, PaintWithTheColoursOfTheCurrentAppearance) {
  StyledButton button(QStringLiteral("Continue"), std::make_unique<NorvButtonStyle>(false, false));
  button.resize(button.sizeHint());
  for (Appearance appearance : {Appearance::Dark, Appearance::Light}) {
    // The override changes the appearance for the whole process, since Theme is a single instance.
    Theme::instance().setAppearanceOverride(appearance);
    const QImage image = test::renderWidget(button);
    test::saveForReview(image, appearance == Appearance::Dark ? QStringLiteral("button-primary-dark")
                                                              : QStringLiteral("button-primary-light"));
    // The probe must match the appearance's Primary colour exactly, so colours must not be cached
    // from an earlier appearance.
    EXPECT_EQ(test::pixel(image, 3, button.height() / 2), namedColor(ColorName::Primary, appearance));
  }
  // The override is cleared so later tests see the system's appearance again.
  Theme::instance().setAppearanceOverride(std::nullopt);
}

}  // namespace
}  // namespace norv::ui
