// The notch panel as a real window on an X server of the test's own: without
// a compositor it is cut to the island's outline (no black rectangle around
// it); with one it is translucent and the island casts its shadow.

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
  QImage compact;
  QImage expanded;
};

// Runs the shot program on the display; the pictures land in the
// test-output folder for review.
Shot takeShot(const norv::test::XvfbDisplay& x, const QString& name, bool expectCompositor) {
  const QString prefix = QString::fromStdString((norv::test::outputDir() / name.toStdString()).string());
  QProcess shot;
  shot.setProcessEnvironment(x.environment());
  QStringList args{prefix};
  if (expectCompositor) args << QStringLiteral("--expect-compositor");
  shot.start(QCoreApplication::applicationDirPath() + QStringLiteral("/notch_panel_shot"), args);
  EXPECT_TRUE(shot.waitForFinished(120000));
  EXPECT_EQ(shot.exitCode(), 0) << shot.readAllStandardError().toStdString();
  Shot s;
  s.composited = shot.readAllStandardOutput().contains("composited=1");
  s.compact = QImage(prefix + QStringLiteral("_compact.png"));
  s.expanded = QImage(prefix + QStringLiteral("_expanded.png"));
  return s;
}

int darkness(QColor c) { return 255 - qGray(c.rgb()); }

TEST(NotchOnDisplay, WithoutACompositorTheWindowIsCutToTheIsland) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
  norv::test::XvfbDisplay x;
  ASSERT_TRUE(x.isRunning());
  const Shot s = takeShot(x, QStringLiteral("notch_x11_no_compositor"), false);
  EXPECT_FALSE(s.composited);
  for (const QImage& image : {s.compact, s.expanded}) {
    ASSERT_FALSE(image.isNull());
    const int cx = image.width() / 2;
    EXPECT_LT(qGray(image.pixel(cx - 60, 4)), 30) << "the island's black body";
    // Beside and below the island the desktop shows, not a black panel.
    EXPECT_EQ(image.pixelColor(8, 8).rgb(), kDesktop.rgb());
    EXPECT_EQ(image.pixelColor(cx, image.height() - 8).rgb(), kDesktop.rgb());
  }
}

TEST(NotchOnDisplay, WithACompositorTheIslandIsSmoothAndCastsAShadow) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("picom")).isEmpty())
    GTEST_SKIP() << "Xvfb or picom is not installed";
  norv::test::XvfbDisplay x;
  ASSERT_TRUE(x.isRunning());
  if (!x.startCompositor()) GTEST_SKIP() << "picom does not start here";
  const Shot s = takeShot(x, QStringLiteral("notch_x11_compositor"), true);
  ASSERT_TRUE(s.composited) << "the panel did not see the compositor";
  for (const QImage& image : {s.compact, s.expanded}) {
    ASSERT_FALSE(image.isNull());
    const int cx = image.width() / 2;
    EXPECT_LT(qGray(image.pixel(cx - 60, 4)), 30) << "the island's black body";
    EXPECT_EQ(image.pixelColor(8, image.height() - 8).rgb(), kDesktop.rgb()) << "far away: the desktop, unshaded";
  }
  // Right under the compact island the shadow darkens the desktop, fading out.
  const QImage& c = s.compact;
  const int cx = c.width() / 2;
  int bottom = 0;
  while (bottom < c.height() && qGray(c.pixel(cx - 60, bottom)) < 60) ++bottom;
  ASSERT_LT(bottom + 20, c.height());
  const int near = darkness(c.pixelColor(cx - 60, bottom + 2));
  const int far = darkness(c.pixelColor(cx - 60, bottom + 18));
  EXPECT_GT(near, darkness(kDesktop) + 10) << "a shadow under the island";
  EXPECT_GT(near, far) << "that fades";
  // Smooth edges: along the bottom-left corner some pixels lie between black
  // and the shaded desktop.
  int between = 0;
  for (int y = 0; y < bottom + 2; ++y)
    for (int x = cx - 110; x < cx - 80; ++x) {
      const int g = qGray(c.pixel(x, y));
      between += g > 40 && g < 150;
    }
  EXPECT_GT(between, 0);
}

}  // namespace
