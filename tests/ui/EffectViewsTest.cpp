/*
 * Renders BlurredBackground and ProfilePicture offscreen and checks their geometry and pixels. The
 * ProfilePicture tests point the lookup at a temporary root and an injected account source. They
 * then wait on lookupFinished, because the lookup completes only after show().
 */
#include <gtest/gtest.h>

#include "tests/ui/Fixtures.h"
#include "tests/ui/Render.h"
#include "ui/controls/ProfilePicture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace norv::ui;
using norv::test::renderToPng;

namespace {

TEST(BlurredBackground, BackdropFillsEverythingAndContentIsCentred) {
  auto* content = new QLabel("centre");
  content->setAlignment(Qt::AlignCenter);
  BlurredBackground background(content);
  const QImage image = renderToPng(background, "blurred_background", {300, 160});
  // The backdrop and the content both fill the whole 300×160. The corners are compared, within 2
  // per channel, with the backdrop colour blended onto white.
  EXPECT_EQ(background.backdrop()->geometry(), QRect(0, 0, 300, 160));
  EXPECT_EQ(content->geometry(), QRect(0, 0, 300, 160)) << "content takes all the space on offer";
  const QColor backdrop = norv::test::blend(VisualEffectView::kBackdrop, Qt::white);
  for (QPoint corner : {QPoint(1, 1), QPoint(298, 158)})
    EXPECT_TRUE(norv::test::near(image.pixelColor(corner), backdrop, 2));
}

TEST(ProfilePicture, PictureReplacesThePlaceholderOnceFound) {
  const auto root = norv::test::makeTempDir("root");
  // Writes an 8×8 red image at the account-icons path, under the temp root, for the account that
  // the source below returns.
  norv::test::writeImage(root / "var/lib/AccountsService/icons/alice", Qt::red, 8);
  auto* placeholder = new QLabel("AB");
  ProfilePicture picture(placeholder, nullptr,
                         AccountPictureSource{root, [] {
                                                return std::optional<AccountEntry>({"alice", "/nonexistent"});
                                              }});
  QSignalSpy finished(&picture, &ProfilePicture::lookupFinished);
  picture.resize(64, 48);
  picture.show();
  // Waits up to 5000 ms for the lookup to end.
  ASSERT_TRUE(finished.wait(5000));
  EXPECT_FALSE(picture.picture().isNull());
  EXPECT_FALSE(placeholder->isVisible());
  // No size of its own: the picture is stretched to whatever it is given.
  const QImage image = renderToPng(picture, "profile_picture", {64, 48});
  // The 8×8 picture is stretched over 64×48, so both far corners are red.
  EXPECT_EQ(image.pixelColor(63, 47), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
}

TEST(ProfilePicture, NoPictureKeepsThePlaceholder) {
  auto* placeholder = new QLabel("AB");
  // With no account entry the lookup still finishes, and it leaves the picture null and the
  // placeholder shown.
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
