// Rows the panes paint by hand follow the layout direction, as laid-out rows do.
#include "panes/BoxedList.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"

#include <QTransform>

#include <gtest/gtest.h>

namespace norv::settings {
namespace {

// The columns of `image` that hold any painted pixel: [first, last], or {-1, -1} when none.
std::pair<int, int> inkColumns(const QImage& image) {
  int first = -1;
  int last = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qAlpha(image.pixel(x, y)) > 0) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

TEST(RightToLeft, TheAddRowsPlusLeadsAndItsTextFollowsInEitherDirection) {
  test::KitAppearance kit(ui::Appearance::Light);
  const int width = 400;
  for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    panes::AddRow row(QStringLiteral("Add a domain or URL"));
    row.setLayoutDirection(direction);
    row.resize(width, row.sizeHint().height());
    const QImage image = test::renderWidget(row);
    test::saveForReview(image,
                        direction == Qt::LeftToRight ? QStringLiteral("add_row_ltr") : QStringLiteral("add_row_rtl"));
    const auto [first, last] = inkColumns(image);
    ASSERT_GE(first, 0);
    // The plus sits one padding in from the leading edge; the short text leaves the trailing side bare.
    const int leadingGap = direction == Qt::LeftToRight ? first : width - 1 - last;
    const int trailingGap = direction == Qt::LeftToRight ? width - 1 - last : first;
    EXPECT_LT(leadingGap, 24) << (direction == Qt::LeftToRight ? "LTR" : "RTL");
    EXPECT_GT(trailingGap, width / 3) << (direction == Qt::LeftToRight ? "LTR" : "RTL");
  }
}

// The symbols are the panes' own pictures.
TEST(RightToLeft, OnlySymbolsThatPointAlongTheLineAreMirrored) {
  const QSize side(16, 16);
  for (const char* name : {"chevron-right", "go-next", "user-trash", "play"}) {
    const auto ltr = ui::symbolImage(QString::fromLatin1(name), side, Qt::black, Qt::LeftToRight);
    const auto rtl = ui::symbolImage(QString::fromLatin1(name), side, Qt::black, Qt::RightToLeft);
    ASSERT_TRUE(ltr && rtl) << name;
    const QImage expected = ui::pointsAlongTheLine(QString::fromLatin1(name))
                                ? ltr->toImage().transformed(QTransform::fromScale(-1, 1))
                                : ltr->toImage();
    EXPECT_EQ(rtl->toImage().convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32))
        << name;
  }
  EXPECT_TRUE(ui::pointsAlongTheLine(QStringLiteral("chevron-right")));
  EXPECT_FALSE(ui::pointsAlongTheLine(QStringLiteral("play")));  // media keys keep their direction
}

}  // namespace
}  // namespace norv::settings
