#include <gtest/gtest.h>

#include "tests/ui/Fixtures.h"
#include "tests/ui/Render.h"
#include "ui/controls/ProfilePicture.h"
#include "ui/controls/Spinner.h"

#include <QLabel>
#include <QSignalSpy>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>
#include <numbers>

using namespace norv::ui;
using norv::test::renderToPng;

namespace {

// A point on the ring at `degrees` clockwise from three o'clock.
QPoint onRing(int size, double degrees) {
  const double r = (size - 2) / 2.0;
  const double a = degrees * std::numbers::pi / 180;
  return QPoint(static_cast<int>(std::lround(size / 2.0 + r * std::cos(a) - 0.5)),
                static_cast<int>(std::lround(size / 2.0 + r * std::sin(a) - 0.5)));
}

TEST(Spinner, RingWithAGapTurningOnceASecond) {
  Spinner spinner(15, Qt::red);
  EXPECT_EQ(spinner.size(), QSize(15, 15));
  EXPECT_EQ(spinner.rotation()->loopCount(), -1) << "never stops";
  spinner.rotation()->setCurrentTime(250);
  EXPECT_DOUBLE_EQ(spinner.rotationAngle(), 90);
  spinner.rotation()->setCurrentTime(Spinner::kTurnMs + 500);
  EXPECT_DOUBLE_EQ(spinner.rotationAngle(), 180) << "keeps turning the same way in the second loop";

  Spinner big(40, Qt::red);
  big.rotation()->setCurrentTime(0);
  const QImage image = renderToPng(big, "spinner", {}, Qt::white);
  // The gap covers the first 30 % of the path (clockwise from three o'clock).
  for (double deg : {30.0, 54.0, 90.0}) EXPECT_EQ(image.pixelColor(onRing(40, deg)), QColor(Qt::white)) << deg;
  for (double deg : {150.0, 270.0, 330.0})
    EXPECT_GT(image.pixelColor(onRing(40, deg)).red() - image.pixelColor(onRing(40, deg)).green(), 100) << deg;
}

TEST(BlurredBackground, BackdropFillsEverythingAndContentIsCentred) {
  auto* content = new QLabel("centre");
  content->setAlignment(Qt::AlignCenter);
  BlurredBackground background(content);
  const QImage image = renderToPng(background, "blurred_background", {300, 160});
  EXPECT_EQ(background.backdrop()->geometry(), QRect(0, 0, 300, 160));
  EXPECT_EQ(content->geometry(), QRect(0, 0, 300, 160)) << "content takes all the space on offer";
  const QColor backdrop = norv::test::blend(VisualEffectView::kBackdrop, Qt::white);
  for (QPoint corner : {QPoint(1, 1), QPoint(298, 158)})
    EXPECT_TRUE(norv::test::near(image.pixelColor(corner), backdrop, 2));
}

TEST(ProfilePicture, PictureReplacesThePlaceholderOnceFound) {
  const auto root = norv::test::makeTempDir("root");
  norv::test::writeImage(root / "var/lib/AccountsService/icons/alice", Qt::red, 8);
  auto* placeholder = new QLabel("AB");
  ProfilePicture picture(placeholder, nullptr,
                         AccountPictureSource{root, [] {
                                                return std::optional<AccountEntry>({"alice", "/nonexistent"});
                                              }});
  QSignalSpy finished(&picture, &ProfilePicture::lookupFinished);
  picture.resize(64, 48);
  picture.show();
  ASSERT_TRUE(finished.wait(5000));
  EXPECT_FALSE(picture.picture().isNull());
  EXPECT_FALSE(placeholder->isVisible());
  // No size of its own: the picture is stretched to whatever it is given.
  const QImage image = renderToPng(picture, "profile_picture", {64, 48});
  EXPECT_EQ(image.pixelColor(63, 47), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
}

TEST(ProfilePicture, NoPictureKeepsThePlaceholder) {
  auto* placeholder = new QLabel("AB");
  ProfilePicture picture(placeholder, nullptr, AccountPictureSource{norv::test::makeTempDir("root"), [] {
                                                                      return std::optional<AccountEntry>();
                                                                    }});
  QSignalSpy finished(&picture, &ProfilePicture::lookupFinished);
  picture.show();
  ASSERT_TRUE(finished.wait(5000));
  EXPECT_TRUE(picture.picture().isNull());
  EXPECT_TRUE(placeholder->isVisible());
}

}  // namespace
