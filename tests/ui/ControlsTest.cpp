/*
 * Widget tests for AppIcon with its AppIconProvider, and for the Switch control. The provider
 * looks up icons asynchronously, announces each result with iconReady, and caches it. So an
 * AppIcon created after the first lookup has its image at once. When an application has no icon,
 * the view shows the theme's generic executable icon, or else a muted symbol drawn at its own
 * size. The Switch tests check the pointing cursor. They also check that the knob's slide
 * animation follows the checked state even when the switch's signals are blocked.
 */
#include <gtest/gtest.h>

#include "tests/support/Eventually.h"
#include "tests/ui/Fixtures.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/SystemColors.h"
#include "ui/controls/AppIcon.h"
#include "ui/controls/Controls.h"
#include "ui/effects/Animation.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QVariantAnimation>

using namespace norv::ui;
using norv::test::hover;
using norv::test::renderToPng;

namespace {

struct AppIconFixture : ::testing::Test {
  std::filesystem::path data = norv::test::makeTempDir("xdg-data");
  // The provider searches only the temporary data folder, with no theme name.
  AppIconProvider provider{appicon::SearchPaths{{data}, {}}};

  void SetUp() override {
    norv::test::writeText(data / "applications/org.example.Editor.desktop",
                          "[Desktop Entry]\nIcon=org.example.Editor\n");
    norv::test::writeImage(data / "icons/hicolor/48x48/apps/org.example.Editor.png", Qt::red, 48);
    norv::test::writeText(data / "applications/org.example.NoIcon.desktop", "[Desktop Entry]\nIcon=missing\n");
  }
};

TEST_F(AppIconFixture, InstalledAppShowsItsIconStretched) {
  QSignalSpy ready(&provider, &AppIconProvider::iconReady);
  AppIcon icon("org.example.Editor", {24, 24}, nullptr, &provider);
  // The lookup answers later through the event loop, so the test waits up to 5 s for the signal.
  ASSERT_TRUE(ready.wait(5000));
  EXPECT_TRUE(icon.hasIcon());
  const QImage image = renderToPng(icon, "app_icon");
  EXPECT_EQ(image.size(), QSize(24, 24));
  // The icon is 48 px, but both corners of the 24 px view are red, so it is scaled to fill the
  // view rather than centred.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(23, 23), QColor(Qt::red));

  // Cached: a second view needs no lookup.
  AppIcon again("org.example.Editor", {24, 24}, nullptr, &provider);
  EXPECT_TRUE(again.hasIcon());
  // Still one signal: the second view took the icon from the cache, with no new lookup.
  EXPECT_EQ(ready.count(), 1);
}

TEST_F(AppIconFixture, WithoutAnIconTheDesktopsGenericIconShowsElseAMutedSymbolNeverABox) {
  for (const bool themeHasGeneric : {true, false}) {
    SCOPED_TRACE(themeHasGeneric ? "generic icon in the theme" : "no generic icon");
    const auto folder = norv::test::makeTempDir("xdg-generic");
    norv::test::writeText(folder / "applications/org.example.NoIcon.desktop", "[Desktop Entry]\nIcon=missing\n");
    if (themeHasGeneric)
      norv::test::writeImage(folder / "icons/hicolor/48x48/mimetypes/application-x-executable.png", Qt::green, 48);
    // Each pass uses its own provider and folder, so the generic icon from the first pass cannot
    // leak into the second.
    AppIconProvider own{appicon::SearchPaths{{folder}, {}}};
    QSignalSpy ready(&own, &AppIconProvider::iconReady);
    AppIcon invalid("../../etc/passwd", {40, 40}, nullptr, &own);
    // An unsafe id is answered synchronously, before any event is processed, so nothing is looked
    // up.
    EXPECT_EQ(ready.count(), 1) << "answered at once, nothing looked up";
    AppIcon missing("org.example.NoIcon", {40, 40}, nullptr, &own);
    ASSERT_TRUE(norv::test::eventually(
        [&] {
          QCoreApplication::processEvents();  // the lookups answer on this thread
          // The test waits until the failed lookup is cached and, when the theme has one, until
          // the generic icon has loaded.
          return own.cached(QStringLiteral("org.example.NoIcon")).has_value() &&
                 (!themeHasGeneric || !own.genericIcon().isNull());
        },
        std::chrono::seconds(30)));
    EXPECT_FALSE(missing.hasIcon()) << "the generic icon is no icon of the application's own";
    const QImage image = renderToPng(missing, themeHasGeneric ? "app_icon_generic" : "app_icon_missing", {}, Qt::white);
    if (themeHasGeneric) {
      EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::green));
      EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::green));
      continue;
    }
    // The corner keeps the white background, so the symbol is smaller than the 40 px view.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << "symbol at its own size";
    // A small filled window in the muted colour: solid, never a blue outline that reads as an unchecked box.
    const QColor centreTop = image.pixelColor(20, 14);
    // A tolerance of 24 per channel allows for antialiasing near the symbol's edge.
    EXPECT_TRUE(norv::test::near(centreTop, mutedForegroundColor(), 24)) << centreTop.name().toStdString();
    bool blue = false;
    for (int y = 10; y < 30; ++y)
      for (int x = 10; x < 30; ++x) blue |= image.pixelColor(x, y).blue() - image.pixelColor(x, y).red() > 40;
    EXPECT_FALSE(blue);
  }
}

TEST(PointerControls, PointingHandInsideArrowOutside) {
  Switch toggle;
  // Three rounds show that repeated enter and leave keep switching the cursor back and forth.
  for (int i = 0; i < 3; ++i) {
    hover(&toggle, true);
    EXPECT_EQ(toggle.cursor().shape(), Qt::PointingHandCursor);
    hover(&toggle, false);
    EXPECT_EQ(toggle.cursor().shape(), Qt::ArrowCursor);
  }
  toggle.setChecked(true);
  const QImage image = renderToPng(toggle, "switch_on");
  // The point (5, 11) lies in the left part of the track, which turns the primary colour when the
  // switch is on.
  EXPECT_TRUE(norv::test::near(image.pixelColor(5, 11), primaryColor(), 20));
}

// A model refresh shows the stored value with the switch's signals blocked: the
// knob still ends at the end the track shows, on screen or not.
TEST(SwitchKnob, FollowsTheStateAlsoWhenItsSignalsAreBlocked) {
  for (const bool shown : {false, true}) {
    Switch toggle;
    if (shown) {
      // WA_DontShowOnScreen lets the switch count as shown without a real window appearing.
      toggle.setAttribute(Qt::WA_DontShowOnScreen);
      toggle.show();
    }
    for (const bool on : {true, false, true}) {
      {
        // The blocker's scope ends before the animation is finished, so the knob must already be
        // moving while signals are blocked.
        const QSignalBlocker quiet(&toggle);
        toggle.setChecked(on);
      }
      // finishNow jumps the slide to its end, so the position can be read without waiting.
      finishNow(toggle.slideAnimation());
      EXPECT_DOUBLE_EQ(toggle.knobPosition(), on ? 1.0 : 0.0) << (shown ? "shown " : "hidden ") << on;
    }
    // The last state set was on, so the click turns it off and the knob ends at 0.0.
    toggle.click();  // the user's click slides it too
    finishNow(toggle.slideAnimation());
    EXPECT_DOUBLE_EQ(toggle.knobPosition(), 0.0);
  }
}

}  // namespace
