/*
 * Checks the kit's buttons for behaviour and looks. A tap runs onTap on every titled button,
 * including a loading primary, and only text buttons can be full width. The more button's menu
 * opens only with an active window and runs just the chosen entry. Rendered pixels confirm the
 * fills, dots and rounded corners.
 */
#include <gtest/gtest.h>

#include "tests/ui/Render.h"
#include "ui/controls/Buttons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QVariantAnimation>

using namespace norv::ui;
using norv::test::renderToPng;

namespace {

TEST(TitledButtons, EveryTapRunsTheAction) {
  int taps = 0;
  NorvButton primary("Sign in", [&] { ++taps; });
  EXPECT_FALSE(primary.isLoading()) << "no loading flag given: never loading";
  primary.setLoading(true);
  QTest::mouseClick(&primary, Qt::LeftButton);
  EXPECT_EQ(taps, 1) << "a loading primary button still runs onTap";
  EXPECT_TRUE(primary.isEnabled());

  SecondaryButton secondary("Add", [&] { ++taps; });
  TextButton text("More", [&] { ++taps; });
  // The third argument asks for a full-width text button, which the style flag below must report.
  TextButton wide(
      "Delete", [&] { ++taps; }, true);
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{&secondary, &text, &wide}) {
    // Unshown buttons need a size, or the click at their centre would miss them.
    b->resize(b->sizeHint());
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // One tap from the loading primary plus three from the loop gives 4.
  EXPECT_EQ(taps, 4);
  EXPECT_FALSE(secondary.buttonStyle().isFullWidth()) << "a secondary button is never stretched";
  EXPECT_TRUE(wide.buttonStyle().isFullWidth());
}

TEST(MoreButton, MenuNeedsAnActiveWindowAndRunsTheChosenEntryOnce) {
  int first = 0, second = 0;
  QWidget window;
  auto* more = new MoreButton({{"Rename", [&] { ++first; }}, {"Remove", [&] { ++second; }}}, &window);
  EXPECT_EQ(more->sizeHint(), QSize(32, 32));
  // With no active window, showMenu returns null instead of opening a menu.
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  EXPECT_EQ(more->showMenu(), nullptr);

  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_EQ(QApplication::activeWindow(), &window);
  QMenu* menu = more->showMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), "Rename");
  // Only the second entry fires, and only once.
  menu->actions()[1]->trigger();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  menu->close();

  // An item without an action, or with something else, does nothing.
  QAction bare("x");
  MenuHandler::shared().handleMenuAction(&bare);
  bare.setData(42);
  MenuHandler::shared().handleMenuAction(&bare);

  // Dark, so the white dots stand apart from the fill, on a backdrop unlike both.
  Theme::instance().setAppearanceOverride(Appearance::Dark);
  const QColor fill = backgroundAccentColor();
  const QImage image = renderToPng(*more, "more_button", {}, Qt::red);
  Theme::instance().setAppearanceOverride(std::nullopt);
  // The red backdrop shows through at the corner pixel, proving the corner is rounded.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red)) << "rounded corner";
  EXPECT_TRUE(norv::test::near(image.pixelColor(2, 16), fill, 40));
  // Three dots stand vertically: white at the centre column, above and below.
  EXPECT_TRUE(norv::test::near(image.pixelColor(16, 16), Qt::white, 10));
  EXPECT_TRUE(norv::test::near(image.pixelColor(16, 11), Qt::white, 10));
  EXPECT_TRUE(norv::test::near(image.pixelColor(11, 16), fill, 10));
}

}  // namespace

namespace {

TEST(TitledButtons, Render) {
  QWidget row;
  auto* layout = new QHBoxLayout(&row);
  auto* primary = new NorvButton("Sign in", {});
  auto* secondary = new SecondaryButton("Add website", {});
  auto* text = new TextButton("Forgot password?", {});
  for (QWidget* b : std::initializer_list<QWidget*>{primary, secondary, text}) layout->addWidget(b);
  const QImage image = renderToPng(row, "titled_buttons", {}, Qt::white);
  // Converts a point inside a child into the row image's coordinates.
  auto at = [&](QWidget* w, int dx, int dy) { return image.pixelColor(w->geometry().topLeft() + QPoint(dx, dy)); };
  EXPECT_TRUE(norv::test::near(at(primary, 4, primary->height() / 2), primaryColor(), 4));
  QColor tint = primaryColor();
  tint.setAlphaF(0.1);
  // The secondary fill is the primary colour at 10% alpha, composited over the white backdrop.
  EXPECT_TRUE(norv::test::near(at(secondary, 3, secondary->height() / 2), norv::test::blend(tint, Qt::white), 4));
  EXPECT_EQ(at(text, 0, 0), QColor(Qt::white)) << "a text button has no fill";
}

}  // namespace
