// The countdown panel as a real window on an X server of the test's own: without
// a compositor it is cut to the pill's outline (no black rectangle around
// it); with one it is translucent and the pill casts its shadow. Either way
// its window is no larger than the pill and its shadow, and it hangs below
// the desktop's top panel.

#include <gtest/gtest.h>

#include "tests/support/TestEnvironment.h"
#include "tests/support/XvfbDisplay.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QColor kDesktop(0xD9, 0xDE, 0xE8);

struct Shot {
  bool composited = false;
  bool shadowPainted = false;
  QRect available;
  QRect panel;
  QRect expandedPanel;
  QImage compact;
  QImage expanded;
};

QRect rectAfter(const QByteArray& output, const QByteArray& name) {
  for (const QByteArray& line : output.split('\n')) {
    if (!line.startsWith(name + '=')) continue;
    const QList<QByteArray> n = line.mid(name.size() + 1).split(',');
    if (n.size() == 4) return QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
  }
  return {};
}

// Runs the shot program on the display; the pictures land in the
// test-output folder for review.
Shot takeShot(const norv::test::XvfbDisplay& x, const QString& name, bool expectCompositor, int topPanel = 0,
              bool dark = false) {
  const QString prefix = QString::fromStdString((norv::test::outputDir() / name.toStdString()).string());
  QProcess shot;
  shot.setProcessEnvironment(x.environment());
  QStringList args{prefix};
  if (expectCompositor) args << QStringLiteral("--expect-compositor");
  if (topPanel > 0) args << QStringLiteral("--top-panel") << QString::number(topPanel);
  if (dark) args << QStringLiteral("--dark");
  shot.start(QCoreApplication::applicationDirPath() + QStringLiteral("/countdown_panel_shot"), args);
  EXPECT_TRUE(shot.waitForFinished(120000));
  EXPECT_EQ(shot.exitCode(), 0) << shot.readAllStandardError().toStdString();
  Shot s;
  const QByteArray output = shot.readAllStandardOutput();
  s.composited = output.contains("composited=1");
  s.shadowPainted = output.contains("shadow=1");
  s.available = rectAfter(output, "available");
  s.panel = rectAfter(output, "panel");
  s.expandedPanel = rectAfter(output, "expandedpanel");
  s.compact = QImage(prefix + QStringLiteral("_compact.png"));
  s.expanded = QImage(prefix + QStringLiteral("_expanded.png"));
  return s;
}

int darkness(QColor c) { return 255 - qGray(c.rgb()); }

TEST(CountdownPanelOnDisplay, WithoutACompositorTheWindowIsCutToThePill) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
  norv::test::XvfbDisplay x;
  ASSERT_TRUE(x.isRunning());
  const Shot s = takeShot(x, QStringLiteral("countdown_panel_x11_no_compositor"), false);
  EXPECT_FALSE(s.composited);
  for (const QImage& image : {s.compact, s.expanded}) {
    ASSERT_FALSE(image.isNull());
    const int cx = image.width() / 2;
    EXPECT_LT(qGray(image.pixel(cx - 60, 4)), 30) << "the pill's black body";
    // Beside and below the pill the desktop shows, not a black panel.
    EXPECT_EQ(image.pixelColor(8, 8).rgb(), kDesktop.rgb());
    EXPECT_EQ(image.pixelColor(cx, image.height() - 8).rgb(), kDesktop.rgb());
  }
}

TEST(CountdownPanelOnDisplay, WithACompositorThePillIsSmoothAndCastsAShadow) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("picom")).isEmpty())
    GTEST_SKIP() << "Xvfb or picom is not installed";
  norv::test::XvfbDisplay x;
  ASSERT_TRUE(x.isRunning());
  if (!x.startCompositor()) GTEST_SKIP() << "picom does not start here";
  const Shot s = takeShot(x, QStringLiteral("countdown_panel_x11_compositor"), true);
  ASSERT_TRUE(s.composited) << "the panel did not see the compositor";
  ASSERT_TRUE(s.shadowPainted) << "the compositor painted no shadow under the pill within 60 s";
  for (const QImage& image : {s.compact, s.expanded}) {
    ASSERT_FALSE(image.isNull());
    const int cx = image.width() / 2;
    EXPECT_LT(qGray(image.pixel(cx - 60, 4)), 30) << "the pill's black body";
    EXPECT_EQ(image.pixelColor(8, image.height() - 8).rgb(), kDesktop.rgb()) << "far away: the desktop, unshaded";
  }
  // Right under the compact pill the shadow darkens the desktop, fading out.
  const QImage& c = s.compact;
  const int cx = c.width() / 2;
  int bottom = 0;
  while (bottom < c.height() && qGray(c.pixel(cx - 60, bottom)) < 60) ++bottom;
  ASSERT_LT(bottom + 20, c.height());
  const int near = darkness(c.pixelColor(cx - 60, bottom + 2));
  const int far = darkness(c.pixelColor(cx - 60, bottom + 18));
  EXPECT_GT(near, darkness(kDesktop) + 10) << "a shadow under the pill";
  EXPECT_GT(near, far) << "that fades";
  // Smooth edges: along the bottom-left corner some pixels lie between black
  // and the shaded desktop.
  int between = 0;
  for (int y = 0; y < bottom + 2; ++y)
    for (int column = cx - 110; column < cx - 80; ++column) {
      const int g = qGray(c.pixel(column, y));
      between += g > 40 && g < 150;
    }
  EXPECT_GT(between, 0);
}

// A screen whose top panel takes 32 pixels, as GNOME's does.
constexpr int kTopPanel = 32;
const QColor kTopPanelColor(0x24, 0x24, 0x28);
const QColor kDarkDesktop(0x24, 0x26, 0x2C);

void expectBelowTheTopPanel(const Shot& s, QSize screen, QColor desktop) {
  const int cx = screen.width() / 2;
  EXPECT_EQ(s.available, QRect(0, kTopPanel, screen.width(), screen.height() - kTopPanel)) << "Qt sees the work area";
  for (const QRect& panel : {s.panel, s.expandedPanel}) {
    SCOPED_TRACE(panel.width());
    EXPECT_EQ(panel.top(), kTopPanel) << "hangs from the top panel, never over it";
    EXPECT_LE(std::abs(panel.center().x() - cx), 1) << "centred";
    // The pill and its shadow: a few hundred pixels at most, never a share of the screen.
    EXPECT_LE(panel.width(), 420);
    EXPECT_LE(panel.height(), 180);
    EXPECT_GE(panel.width(), 200);
  }
  EXPECT_EQ(s.expandedPanel, s.panel) << "room for both looks from the start";
  for (const QImage& image : {s.compact, s.expanded}) {
    ASSERT_FALSE(image.isNull());
    // The top panel stays in sight across its width, above the pill too.
    for (int x : {8, cx - 160, cx, cx + 160, screen.width() - 10})
      EXPECT_EQ(image.pixelColor(x, 10).rgb(), kTopPanelColor.rgb()) << x;
    EXPECT_LT(qGray(image.pixel(cx, kTopPanel + 6)), 30) << "the pill right under it";
    // Beside and well below the pill: the desktop.
    EXPECT_EQ(image.pixelColor(8, kTopPanel + 8).rgb(), desktop.rgb());
    EXPECT_EQ(image.pixelColor(cx, image.height() - 4).rgb(), desktop.rgb());
  }
}

TEST(CountdownPanelOnDisplay, OnAScreenWithATopPanelTheWindowIsThePillsSizeBelowIt) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
  {
    SCOPED_TRACE("1440 x 900, light, without a compositor");
    norv::test::XvfbDisplay x("1440x900x24");
    ASSERT_TRUE(x.isRunning());
    expectBelowTheTopPanel(
        takeShot(x, QStringLiteral("countdown_panel_x11_top_panel_1440x900_light"), false, kTopPanel), QSize(1440, 900),
        kDesktop);
  }
  {
    SCOPED_TRACE("1366 x 768, dark, without a compositor");
    norv::test::XvfbDisplay x("1366x768x24");
    ASSERT_TRUE(x.isRunning());
    expectBelowTheTopPanel(
        takeShot(x, QStringLiteral("countdown_panel_x11_top_panel_1366x768_dark"), false, kTopPanel, true),
        QSize(1366, 768), kDarkDesktop);
  }
  {
    SCOPED_TRACE("1920 x 1080, light, without a compositor");
    norv::test::XvfbDisplay x("1920x1080x24");
    ASSERT_TRUE(x.isRunning());
    expectBelowTheTopPanel(
        takeShot(x, QStringLiteral("countdown_panel_x11_top_panel_1920x1080_light"), false, kTopPanel),
        QSize(1920, 1080), kDesktop);
  }
  if (QStandardPaths::findExecutable(QStringLiteral("picom")).isEmpty()) return;
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "1366 x 768, dark, with a compositor" : "1366 x 768, light, with a compositor");
    norv::test::XvfbDisplay x("1366x768x24");
    ASSERT_TRUE(x.isRunning());
    if (!x.startCompositor()) return;
    const Shot s = takeShot(x,
                            dark ? QStringLiteral("countdown_panel_x11_top_panel_compositor_dark")
                                 : QStringLiteral("countdown_panel_x11_top_panel_compositor_light"),
                            true, kTopPanel, dark);
    ASSERT_TRUE(s.composited);
    expectBelowTheTopPanel(s, QSize(1366, 768), dark ? kDarkDesktop : kDesktop);
  }
}

}  // namespace
