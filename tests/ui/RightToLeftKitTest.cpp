// The kit's hand-placed and hand-painted parts follow the layout direction, as laid-out rows do.
#include <gtest/gtest.h>

#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Controls.h"
#include "ui/controls/MessageViews.h"
#include "ui/effects/Animation.h"
#include "ui/layout/FlowLayout.h"

#include <QSignalBlocker>
#include <QVariantAnimation>

using namespace norv::ui;

namespace {

// A short label for failure messages.
const char* named(Qt::LayoutDirection direction) { return direction == Qt::LeftToRight ? "LTR" : "RTL"; }

// The mean column of the pixels on the middle row that have the knob's colour.
double knobColumn(Switch& toggle) {
  const QImage image = norv::test::renderWidget(toggle);
  double sum = 0;
  int count = 0;
  for (int x = 0; x < image.width(); ++x)
    if (norv::test::near(image.pixelColor(x, image.height() / 2), toggle.knobColor(), 8)) {
      sum += x;
      ++count;
    }
  return count ? sum / count : -1;
}

TEST(RightToLeftKit, TheSwitchIsOnAtItsTrailingEnd) {
  struct Case {
    Qt::LayoutDirection direction;
    bool on;
    bool knobOnTheRight;
  } cases[] = {{Qt::LeftToRight, false, false},
               {Qt::LeftToRight, true, true},
               {Qt::RightToLeft, false, true},
               {Qt::RightToLeft, true, false}};
  for (const Case& c : cases) {
    Switch toggle;
    toggle.setLayoutDirection(c.direction);
    toggle.resize(toggle.sizeHint());
    {
      // setChecked runs with the toggle's signals blocked. The scope ends the blocker before the
      // slide is finished.
      const QSignalBlocker quiet(&toggle);
      toggle.setChecked(c.on);
    }
    // Jumps the slide animation to its end, so the knob is painted at its final place rather than
    // mid-slide.
    finishNow(toggle.slideAnimation());
    const double column = knobColumn(toggle);
    ASSERT_GE(column, 0) << named(c.direction) << " " << c.on;
    EXPECT_EQ(column > toggle.width() / 2.0, c.knobOnTheRight) << named(c.direction) << " " << c.on;
  }
}

TEST(RightToLeftKit, AFlowStartsEachLineAtTheLeadingEdge) {
  QWidget frame;
  frame.setLayoutDirection(Qt::RightToLeft);
  auto* flow = new FlowLayout(8, 4, &frame);
  QList<QWidget*> children;
  for (int i = 0; i < 3; ++i) {
    children << new QWidget;
    children.back()->setFixedSize(40, 20);
    flow->addWidget(children.back());
  }
  frame.resize(100, 44);
  flow->activate();
  // The expected rects imply 8 between items on a line and 4 between lines. The first item sits at
  // 100 − 40 = 60. The second sits at 60 − 8 − 40 = 12. A third would start at 12 − 8 − 40 < 0, so
  // it wraps to y = 20 + 4 = 24, back at 60.
  EXPECT_EQ(children[0]->geometry(), QRect(60, 0, 40, 20));
  EXPECT_EQ(children[1]->geometry(), QRect(12, 0, 40, 20));
  EXPECT_EQ(children[2]->geometry(), QRect(60, 24, 40, 20));
}

TEST(RightToLeftKit, ANotificationsCloseButtonSitsInItsTopTrailingCorner) {
  for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    NotificationWithActionButtons card("Time to stop", "Your computer shuts down in 5 minutes.", {}, [] {});
    card.setLayoutDirection(direction);
    card.resize(380, card.sizeHint().height());
    card.show();
    norv::test::hover(&card, true);
    // The button is 25 square, 8 from the top and the trailing edge. Left to right that gives x =
    // 380 − 8 − 25 = 347; right to left, x = 8.
    const int x = direction == Qt::LeftToRight ? 380 - 8 - 25 : 8;
    EXPECT_EQ(card.closeButton()->geometry(), QRect(x, 8, 25, 25)) << named(direction);
  }
}

}  // namespace
