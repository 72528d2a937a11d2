/*
 * Checks the design-token helpers: hex colour parsing, percentage colour adjustment, font-size
 * tokens, named colours with light and dark values, named and tinted images with their cache, the
 * process-wide animated-id set and the pointing-hand hover helper. Several tests touch shared
 * process state: Theme::instance(), the application palette and AnimatedRegistry. The appearance
 * test puts back the override and the palette it changes, and it expects the starting palette to
 * be light. Table-driven tests use SCOPED_TRACE so that a failing row is named by its input.
 */
#include "ui/DesignTokens.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontInfo>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <QPainter>

#include "tests/ui/Render.h"

namespace norv::ui {
namespace {

// One row of the colorFromHex table: the input text and the 0–255 channel values it must give.
struct HexCase {
  const char* text;
  int red, green, blue, alpha;
};

TEST(ColorFromHex, ReadsTheTextAsTheScannerWould) {
  // Alpha comes from the top byte only when the text, with its '#' marks removed, is 8 characters
  // long. "80ff0000" gives alpha 0x80 = 128 and red 0xff, while "##42a6ff#" drops to 6 characters
  // and stays opaque. "fff" reads as 0x000fff, so green is 0x0f = 15 and blue is 255. "42a6#ff"
  // reads only 0x42a6, so green is 0x42 and blue is 0xa6.
  const HexCase cases[] = {
      {"#42a6ff", 66, 166, 255, 255},
      {"42a6ff", 66, 166, 255, 255},
      {"##42a6ff#", 66, 166, 255, 255},
      {"80ff0000", 255, 0, 0, 128},
      {"#80ff0000", 255, 0, 0, 128},
      // 8 characters long, so the alpha byte (0) counts: fully transparent.
      {"0x42a6ff", 66, 166, 255, 0},
      // Short forms are not expanded.
      {"fff", 0, 15, 255, 255},
      {"zzz", 0, 0, 0, 255},
      {"", 0, 0, 0, 255},
      {"#", 0, 0, 0, 255},
      // Leading blanks are skipped but still count towards the length.
      {"  42a6ff", 66, 166, 255, 0},
      {" 42a6ff", 66, 166, 255, 255},
      // Scanning stops at the first non-digit; a '#' inside stays and stops it.
      {"42a6#ff", 0, 0x42, 0xa6, 255},
      {"42A6FFzz", 0x42, 0xa6, 0xff, 0},
  };
  for (const HexCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The inputs are plain ASCII, so fromLatin1 keeps them byte for byte.
    const QColor color = colorFromHex(QString::fromLatin1(c.text));
    EXPECT_EQ(color.red(), c.red);
    EXPECT_EQ(color.green(), c.green);
    EXPECT_EQ(color.blue(), c.blue);
    EXPECT_EQ(color.alpha(), c.alpha);
  }
}

// The base is (0.8, 0.5, 0.1) with alpha 0.4. Adding 50% adds 0.5 to each colour channel and
// clamps: red 1.3 becomes 1.0, green becomes 1.0 and blue becomes 0.6. Alpha is left alone.
TEST(ColorAdjust, AddsThePercentageToEachChannelAndClamps) {
  QColor base;
  base.setRgbF(0.8f, 0.5f, 0.1f, 0.4f);

  const QColor up = adjustColor(base, 50);
  EXPECT_FLOAT_EQ(up.redF(), 1.0f);
  EXPECT_FLOAT_EQ(up.greenF(), 1.0f);
  EXPECT_NEAR(up.blueF(), 0.6, 1e-4);
  EXPECT_NEAR(up.alphaF(), 0.4, 1e-4);

  // At -100 each channel loses 1.0 and clamps to 0, and alpha still stays 0.4.
  const QColor black = adjustColor(base, -100);
  EXPECT_EQ(black.red(), 0);
  EXPECT_EQ(black.green(), 0);
  EXPECT_EQ(black.blue(), 0);
  EXPECT_NEAR(black.alphaF(), 0.4, 1e-4);

  // darker 10 subtracts 0.1, so red goes 0.8 → 0.7 and blue goes 0.1 → 0.0.
  const QColor down = darkerColor(base, 10);
  EXPECT_NEAR(down.redF(), 0.7, 1e-4);
  EXPECT_NEAR(down.blueF(), 0.0, 1e-4);
  // lighter and darker ignore the sign of their amount, and lighter 20 lifts green 0.5 → 0.7.
  EXPECT_EQ(lighterColor(base, -20), lighterColor(base, 20));
  EXPECT_EQ(darkerColor(base, -20), darkerColor(base, 20));
  EXPECT_NEAR(lighterColor(base, 20).greenF(), 0.7, 1e-4);

  // A colour in another model is converted; an invalid one comes back unchanged.
  const QColor hsv = QColor::fromHsvF(0, 0, 0.5f);
  // An HSV grey of value 0.5 becomes RGB 0.5 before the 0.1 is added. The looser 1e-3 tolerance
  // allows for the conversion.
  EXPECT_NEAR(adjustColor(hsv, 10).redF(), 0.6, 1e-3);
  // An invalid colour is returned as it is, not turned into black.
  EXPECT_FALSE(adjustColor(QColor(), 10).isValid());
}

// A raw size maps back only on exact equality, so 13 and 14.5 give nullopt. The loop checks the
// round trip for every token.
TEST(FontSizeToken, FromRawValueNeedsAnExactMatch) {
  EXPECT_EQ(fontSizeFromRawValue(14), FontSize::regular);
  EXPECT_EQ(fontSizeFromRawValue(56), FontSize::xxxl);
  EXPECT_EQ(fontSizeFromRawValue(10), FontSize::extraSmall);
  EXPECT_FALSE(fontSizeFromRawValue(13).has_value());
  EXPECT_FALSE(fontSizeFromRawValue(14.5).has_value());
  for (FontSize size : kAllFontSizes) EXPECT_EQ(fontSizeFromRawValue(rawValue(size)), size);
  // Medium bold is expected to come out at 24 px.
  EXPECT_EQ(QFontInfo(systemFont(FontSize::m, QFont::Bold)).pixelSize(), 24) << "at the design's body of 14 px";
  EXPECT_EQ(systemFont(FontSize::m, QFont::Bold).weight(), QFont::Bold);
}

// The set holds distinct asset names, so a duplicate name would bring the count below 10. Each
// name must map back to its own enum value.
TEST(NamedColors, EveryNameHasALightAndADarkValueAndRoundTrips) {
  QSet<QString> names;
  for (ColorName name : kAllColorNames) {
    const QString asset = assetName(name);
    names.insert(asset);
    EXPECT_EQ(colorNameFromAssetName(asset), name) << asset.toStdString();
    const ColorValues values = colorValues(name);
    EXPECT_TRUE(values.light.isValid());
    EXPECT_TRUE(values.dark.isValid());
  }
  EXPECT_EQ(names.size(), 10);
  EXPECT_TRUE(names.contains(QStringLiteral("Background-Accent")));
  EXPECT_TRUE(names.contains(QStringLiteral("Primary-Foreground")));
  EXPECT_FALSE(colorNameFromAssetName(u"primary").has_value());
}

// The spy counts appearanceChanged once per change: override Dark (1), override cleared (2), dark
// palette (3), palette restored (4).
TEST(NamedColors, FollowTheAppearanceOverrideAndTheApplicationPalette) {
  Theme& theme = Theme::instance();
  QSignalSpy spy(&theme, &Theme::appearanceChanged);
  const QPalette original = QApplication::palette();

  theme.setAppearanceOverride(Appearance::Dark);
  EXPECT_EQ(backgroundColor(), colorValues(ColorName::Background).dark);
  ASSERT_EQ(spy.count(), 1);
  // With the override cleared, the appearance follows the application palette again.
  theme.setAppearanceOverride(std::nullopt);
  EXPECT_EQ(backgroundColor(), colorValues(ColorName::Background).light);
  EXPECT_EQ(spy.count(), 2);

  // A dark application palette switches the named colours without an override.
  QApplication::setPalette(Theme::palette(Appearance::Dark));
  EXPECT_EQ(theme.appearance(), Appearance::Dark);
  EXPECT_EQ(primaryColor(), colorValues(ColorName::Primary).dark);
  EXPECT_EQ(spy.count(), 3);
  // Restores the saved palette so that later tests start from it.
  QApplication::setPalette(original);
  EXPECT_EQ(theme.appearance(), Appearance::Light);
  EXPECT_EQ(spy.count(), 4);
}

TEST(NamedImages, OurArtworkLoadsAndMissingNamesAreAbsent) {
  const auto icon = Images::applicationIcon(QSize(64, 64));
  ASSERT_TRUE(icon.has_value());
  const QImage image = icon->toImage();
  // Compares the pixel 8 rows from the top at the horizontal centre by rgb() only, so alpha is
  // ignored.
  EXPECT_EQ(image.pixelColor(image.width() / 2, 8).rgb(), colorFromHex(u"#3B6EF5").rgb());
  EXPECT_TRUE(Images::trayIcon(QSize(18, 18)).has_value());
  // An unknown name gives nullopt, not an empty pixmap.
  EXPECT_FALSE(namedImage(QStringLiteral("NoSuchImage"), QSize(8, 8)).has_value());

  const auto tinted = tintedImage(Images::kTrayIcon, QSize(18, 18), Qt::red);
  ASSERT_TRUE(tinted.has_value());
  const QImage t = tinted->toImage();
  // Tinting recolours the opaque pixels and leaves the transparent corner transparent.
  EXPECT_EQ(t.pixelColor(t.width() / 2, t.height() / 2), QColor(Qt::red));
  EXPECT_EQ(t.pixelColor(0, 0).alpha(), 0);
}

// The menu-bar icon is symbolic, as the desktop's panels draw theirs: one
// colour on transparent, tinted for the panel it sits on, where a good part of
// it stands out at 3:1 or more.
TEST(NamedImages, TheTrayIconIsSymbolicAndReadsOnLightAndDarkPanels) {
  // Every pixel with any alpha must be pure black. ASSERT stops at the first mismatch instead of
  // reporting each pixel.
  const QImage plain = Images::trayIcon(QSize(22, 22))->toImage();
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (plain.pixelColor(x, y).alpha() > 0) {
        ASSERT_EQ(plain.pixelColor(x, y).rgb(), QColor(Qt::black).rgb());
      }

  // For review: the icon at 22 px on each panel, four times enlarged.
  const QColor panels[] = {QColor(Qt::white), QColor(0xF0, 0xF0, 0xF0), QColor(0x2B, 0x2B, 0x2B), QColor(Qt::black)};
  // Four 30 px tiles, each scaled four times to 120 px, side by side: 4 × 120 = 480 wide and 120
  // high.
  QImage strip(4 * 4 * 30, 4 * 30, QImage::Format_ARGB32);
  QPainter review(&strip);
  int slot = 0;
  for (const QColor& panel : panels) {
    QImage tile(30, 30, QImage::Format_ARGB32);
    tile.fill(panel);
    // The 22 px icon is drawn at (4, 4), which centres it in the 30 px tile (4 + 22 + 4).
    // readableOn picks the tint for the panel.
    QPainter(&tile).drawPixmap(4, 4, *tintedImage(Images::kTrayIcon, QSize(22, 22), readableOn(panel)));
    review.drawImage(QRect(slot++ * 120, 0, 120, 120), tile);
  }
  // Ends painting on the strip before it is saved.
  review.end();
  norv::test::saveForReview(strip, QStringLiteral("menu_bar_icon_on_panels"));

  // Every panel is checked at 16 and 22 px. At least a fifth of all pixels must reach a 3:1
  // contrast against the panel: 22·22/5 = 96 and 16·16/5 = 51 under integer division.
  for (const QColor& panel : panels) {
    for (int side : {16, 22}) {
      QImage image(side, side, QImage::Format_ARGB32);
      image.fill(panel);
      QPainter(&image).drawPixmap(0, 0, *tintedImage(Images::kTrayIcon, QSize(side, side), readableOn(panel)));
      int standing = 0;
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) standing += contrastRatio(image.pixelColor(x, y), panel) >= 3.0;
      EXPECT_GE(standing, side * side / 5) << panel.name().toStdString() << " at " << side;
    }
  }
}

// Equal cacheKey values show that the same pixmap is handed back for a repeated name, size and
// tint.
TEST(NamedImages, AreRenderedOncePerNameSizeAndTint) {
  const QSize size(24, 24);
  const auto plain = namedImage(QStringLiteral("cross"), size);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(namedImage(QStringLiteral("cross"), size)->cacheKey(), plain->cacheKey());

  const auto red = tintedImage(QStringLiteral("cross"), size, Qt::red);
  ASSERT_TRUE(red.has_value());
  EXPECT_EQ(tintedImage(QStringLiteral("cross"), size, Qt::red)->cacheKey(), red->cacheKey());

  // Tinting does not paint over the untinted image kept for others, and each
  // tint, name and size is its own image.
  const QPoint onStroke(10, 10);
  // At 24 px, (10, 10) lies on the cross's stroke, and it is still black after a red copy has been
  // made.
  EXPECT_EQ(namedImage(QStringLiteral("cross"), size)->toImage().pixelColor(onStroke), QColor(Qt::black));
  EXPECT_EQ(red->toImage().pixelColor(onStroke), QColor(Qt::red));
  EXPECT_EQ(tintedImage(QStringLiteral("cross"), size, Qt::blue)->toImage().pixelColor(onStroke), QColor(Qt::blue));
  EXPECT_EQ(tintedImage(QStringLiteral("cross"), QSize(16, 16), Qt::red)->size(), QSize(16, 16));
  // The check image is transparent at the same point, so a different name gives its own image.
  EXPECT_EQ(tintedImage(QStringLiteral("check"), size, Qt::red)->toImage().pixelColor(onStroke).alpha(), 0);
}

// The set outlives each test, so "tokens-test" stays in it for the rest of the process.
TEST(AnimatedRegistryTokens, IsOneProcessWideSet) {
  AnimatedRegistry::animatedIds().insert(QStringLiteral("tokens-test"));
  EXPECT_TRUE(AnimatedRegistry::animatedIds().contains(QStringLiteral("tokens-test")));
}

TEST(PointingHand, IsSetOnEnterAndArrowOnLeave) {
  QPushButton button;
  pointingHandOnHover(&button);
  pointingHandOnHover(&button);  // twice is harmless
  // A second call adds no second helper: the button has exactly one direct child object.
  EXPECT_EQ(button.findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
  // Local, window and screen positions are all (1, 1).
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(&button, &enter);
  EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&button, &leave);
  EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace norv::ui
