/*
 * Tests for NorvWindow, WindowFactory::makeWindow and placeOnScreen. The window tests check focus
 * and activation flags, an empty title until one is set, the given size, the kept id across close
 * and show, and the accessible role and name. The factory tests check its frameless, stay-on-top
 * flags, the optional close button that hides the window, and the hosted view filling the window
 * over a translucent black fill or an opaque fallback. The placement table traces how preferred
 * and minimum sizes fit into a screen's free area.
 */
#include "tests/ui/Accessibility.h"
#include "tests/ui/Render.h"
#include "ui/layout/NorvWindow.h"
#include "ui/layout/WindowPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace norv::ui {
namespace {

TEST(NorvWindowTest, KeepsItsIdAcceptsFocusAndSurvivesClosing) {
  for (WindowStyles style : {WindowStyles(WindowStyle::Frameless), WindowStyles(WindowStyle::Titled)}) {
    QPointer<NorvWindow> window = new NorvWindow(QStringLiteral("settings"), QRect(10, 20, 300, 200), style);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_FALSE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(window->windowTitle().isEmpty());
    EXPECT_EQ(window->size(), QSize(300, 200));

    window->show();
    EXPECT_TRUE(window->close());
    // Flushes any deleteLater queued by close, so the isNull check below shows that closing hid
    // the window without deleting it; the QPointer would turn null on deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->id(), QStringLiteral("settings"));
    // The window has no parent and the QPointer does not own it, so each loop pass deletes its own
    // window.
    delete window.data();
  }
}

// A screen reader meets a window named by its title, not an unnamed panel.
TEST(NorvWindowTest, IsAWindowNamedByItsTitle) {
  for (WindowStyles style : {WindowStyles(WindowStyle::Titled), WindowStyles(WindowStyle::Frameless)}) {
    NorvWindow window(QStringLiteral("settings"), QRect(0, 0, 300, 200), style);
    window.setWindowTitle(QStringLiteral("Norv Settings"));
    EXPECT_EQ(test::accessibleRole(&window), QAccessible::Window);
    EXPECT_EQ(test::accessibleName(&window), "Norv Settings");
  }
}

TEST(WindowFactoryTest, WindowFlagsAndCloseControlFollowTheCloseButtonChoice) {
  for (bool closable : {false, true}) {
    // The fourth argument is the hosted view and the last is the composited choice, as in the next
    // test.
    auto window = WindowFactory::makeWindow(QStringLiteral("daemon-install"), QRect(0, 0, 900, 700), closable,
                                            new QLabel(QStringLiteral("Hello")), false);
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->windowFlags() & Qt::NoDropShadowWindowHint);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().isEmpty());
    // An assertion, not an expectation, so the click below never runs on a null button.
    ASSERT_EQ(window->closeButton() != nullptr, closable);
    if (closable) {
      window->show();
      QTest::mouseClick(window->closeButton(), Qt::LeftButton);
      EXPECT_FALSE(window->isVisible());
    }
  }
}

TEST(WindowFactoryTest, HostedViewFillsTheWindowOverATranslucentOrOpaqueDarkFill) {
  for (bool composited : {true, false}) {
    SCOPED_TRACE(composited);
    auto* root = new QLabel(QStringLiteral("Install the helper"));
    root->setAlignment(Qt::AlignCenter);
    root->setStyleSheet(QStringLiteral("color: white; font-size: 24px;"));
    auto window =
        WindowFactory::makeWindow(QStringLiteral("daemon-install"), QRect(0, 0, 900, 700), false, root, composited);
    window->show();
    EXPECT_EQ(root->geometry(), QRect(0, 0, 900, 700));
    EXPECT_EQ(window->testAttribute(Qt::WA_TranslucentBackground), composited);

    const QImage image = window->grab().toImage();
    norv::test::saveForReview(
        image, composited ? QStringLiteral("window-factory-composited") : QStringLiteral("window-factory-opaque"));
    // A pixel in the top-left corner, away from the centred text, so it shows only the window's
    // fill.
    const QColor corner = image.pixelColor(5, 5);
    if (composited) {
      EXPECT_EQ(window->backgroundFill().rgb(), QColor(Qt::black).rgb());
      // 179 is 0.7 × 255 = 178.5 rounded, which matches the 0.7 alpha checked on the grabbed
      // corner.
      EXPECT_EQ(window->backgroundFill().alpha(), 179);
      EXPECT_NEAR(corner.alphaF(), 0.7, 0.01);
      EXPECT_EQ(corner.red(), 0);
    } else {
      EXPECT_EQ(corner.alpha(), 255);
      EXPECT_EQ(corner.rgb(), WindowFactory::kOpaqueFallbackFill.rgb());
    }
  }
}

TEST(PlaceOnScreenTest, TitledWindowsFitSmallScreensBelowTheirPanels) {
  // Free areas as desktops report them: a top panel (GNOME's is 32 high), a bottom one, none.
  struct Case {
    const char* screen;
    QRect available;
    QSize preferred, minimum;
    QRect placed;
  };
  // The expected rects imply a title bar allowance of 40. Take the first row: the width 1024 fits
  // in 1366 and is centred, (1366 − 1024) / 2 = 171. The height 768 does not fit, so it becomes
  // 736 − 40 = 696. At 1920x1080 the height fits, and the top is 27 + (1053 − 768 − 40) / 2 = 149.
  // Where the free area is under the minimum, it still wins: 800 wide, and 568 − 40 = 528 high.
  const Case cases[] = {
      {"1366x768, top panel: the onboarding shrinks to fit", QRect(0, 32, 1366, 736), QSize(1024, 768), QSize(900, 640),
       QRect(171, 32, 1024, 696)},
      {"1366x768, top panel: the settings window", QRect(0, 32, 1366, 736), QSize(900, 700), QSize(760, 560),
       QRect(233, 32, 900, 696)},
      {"1366x768, bottom panel of 40", QRect(0, 0, 1366, 728), QSize(900, 700), QSize(760, 560),
       QRect(233, 0, 900, 688)},
      {"1920x1080: as preferred, centred", QRect(0, 27, 1920, 1053), QSize(1024, 768), QSize(900, 640),
       QRect(448, 149, 1024, 768)},
      {"a second screen to the right", QRect(1920, 0, 1920, 1080), QSize(900, 700), QSize(760, 560),
       QRect(2430, 170, 900, 700)},
      {"smaller than the minimum: the free area wins, the content scrolls", QRect(0, 32, 800, 568), QSize(1024, 768),
       QSize(900, 640), QRect(0, 32, 800, 528)},
      {"1366x768 at a scale of 1.25, top panel: the onboarding", QRect(0, 26, 1093, 588), QSize(1024, 768),
       QSize(900, 640), QRect(34, 26, 1024, 548)},
      {"1366x768 at a scale of 1.25, top panel: the settings window", QRect(0, 26, 1093, 588), QSize(900, 700),
       QSize(760, 560), QRect(96, 26, 900, 548)},
  };
  for (const Case& c : cases) {
    const QRect placed = placeOnScreen(c.preferred, c.minimum, c.available);
    EXPECT_EQ(placed, c.placed) << c.screen;
    // Title bar and bottom edge both on the free area.
    EXPECT_GE(placed.left(), c.available.left()) << c.screen;
    EXPECT_LE(placed.right(), c.available.right()) << c.screen;
    EXPECT_GE(placed.top(), c.available.top()) << c.screen;
    // QRect's bottom() is inclusive, hence the +1. The allowance above the height must also end on
    // the free area.
    EXPECT_LE(placed.top() + kTitleBarAllowance + placed.height(), c.available.bottom() + 1) << c.screen;
  }
}

}  // namespace
}  // namespace norv::ui
