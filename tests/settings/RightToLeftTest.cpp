// Rows the panes paint by hand follow the layout direction, as laid-out rows do.
#include "settings/panes/BoxedList.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"

#include <gtest/gtest.h>

namespace norv::screens {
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
    AddRow row(QStringLiteral("Add a domain or URL"));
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

}  // namespace
}  // namespace norv::screens
