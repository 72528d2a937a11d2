#include <gtest/gtest.h>

#include "tests/ui/Render.h"
#include "ui/Buttons.h"
#include "ui/Spinner.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QVariantAnimation>

using namespace norv::ui;
using norv::test::hover;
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
  DestructiveButton destructive(
      "Delete", [&] { ++taps; }, true);
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{&secondary, &text, &destructive}) {
    b->resize(b->sizeHint());
    QTest::mouseClick(b, Qt::LeftButton);
  }
  EXPECT_EQ(taps, 4);
  EXPECT_FALSE(secondary.buttonStyle().isFullWidth()) << "a secondary button is never stretched";
  EXPECT_TRUE(destructive.buttonStyle().isFullWidth());
}

TEST(DestructiveButton, TracksThePointerAndShowsTheHand) {
  DestructiveButton button("Delete", {});
  EXPECT_FALSE(button.isHovered());
  hover(&button, true);
  EXPECT_TRUE(button.isHovered());
  EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
  hover(&button, false);
  EXPECT_FALSE(button.isHovered());
  EXPECT_NE(button.cursor().shape(), Qt::PointingHandCursor);
  const QImage image = renderToPng(button, "destructive_button");
  EXPECT_TRUE(norv::test::near(image.pixelColor(image.width() / 2, 3), destructiveColor(), 6));
}

struct FeedbackFixture : ::testing::Test {
  int runs = 0;
  QLabel* label = new QLabel("Send feedback");
  FeedbackButton button{ButtonState::idle, false, [this] { ++runs; }, label};
  void SetUp() override {
    button.resize(button.sizeHint());
    button.show();
  }
};

TEST_F(FeedbackFixture, OnlyAnIdleButtonRunsItsAction) {
  const struct {
    ButtonState state;
    int runs;
    bool enabled;
    const char* symbol;
  } cases[] = {{ButtonState::idle, 1, true, ""},
               {ButtonState::loading, 0, false, ""},
               {ButtonState::success, 0, true, "checkmark"},
               {ButtonState::failure, 0, true, "xmark"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    button.setState(c.state);
    runs = 0;
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 2 * c.runs);
    EXPECT_EQ(button.isEnabled(), c.enabled);
    EXPECT_EQ(button.symbolName(), c.symbol);
    EXPECT_EQ(label->isVisible(), c.state == ButtonState::idle);
    EXPECT_EQ(button.spinner()->isVisible(), c.state == ButtonState::loading);
    EXPECT_EQ(button.cursor().shape() == Qt::PointingHandCursor, c.state == ButtonState::idle);
  }
}

TEST_F(FeedbackFixture, KeepsTheLabelsWidthInEveryState) {
  button.layout()->activate();
  const QSize idle = button.sizeHint();
  EXPECT_EQ(idle.width(), label->sizeHint().width() + 24);
  for (ButtonState s : {ButtonState::loading, ButtonState::success, ButtonState::failure, ButtonState::idle}) {
    button.setState(s);
    button.layout()->activate();
    EXPECT_EQ(button.sizeHint(), idle) << static_cast<int>(s);
  }
}

TEST_F(FeedbackFixture, TintFreezesOutsideIdle) {
  hover(&button, true);
  EXPECT_TRUE(button.isHovered());
  button.setState(ButtonState::loading);
  hover(&button, false);
  EXPECT_TRUE(button.isHovered()) << "the pointer left while loading";
  button.setState(ButtonState::idle);
  EXPECT_TRUE(button.isHovered()) << "still 20 % until the pointer enters and leaves again";
  hover(&button, true);
  hover(&button, false);
  EXPECT_FALSE(button.isHovered());
}

TEST_F(FeedbackFixture, Renders) {
  const QColor tint = norv::test::blend(
      [] {
        QColor c = primaryColor();
        c.setAlphaF(0.1);
        return c;
      }(),
      Qt::white);
  const QImage idle = renderToPng(button, "feedback_button_idle", button.size());
  EXPECT_TRUE(norv::test::near(idle.pixelColor(3, idle.height() / 2), tint, 3));
  button.setState(ButtonState::success);
  EXPECT_DOUBLE_EQ(button.symbolProgress(), 0) << "the check mark grows in";
  button.transition()->setCurrentTime(FeedbackButton::kTransitionMs);
  EXPECT_DOUBLE_EQ(button.symbolProgress(), 1);
  const QImage success = renderToPng(button, "feedback_button_success", button.size());
  EXPECT_EQ(success.size(), idle.size());
  // The check mark is drawn in the middle, the label's text is gone.
  const QPoint c(success.width() / 2, success.height() / 2);
  int dark = 0;
  for (int x = c.x() - 6; x <= c.x() + 6; ++x)
    for (int y = c.y() - 6; y <= c.y() + 6; ++y) dark += success.pixelColor(x, y).lightness() < 200;
  EXPECT_GT(dark, 5);
  int labelInk = 0;
  for (int x = 12; x < 30; ++x)
    for (int y = 8; y < success.height() - 8; ++y) labelInk += success.pixelColor(x, y) != success.pixelColor(3, 3);
  EXPECT_EQ(labelInk, 0);
  button.setState(ButtonState::loading);
  renderToPng(button, "feedback_button_loading", button.size());
}

TEST(MoreButton, MenuNeedsAnActiveWindowAndRunsTheChosenEntryOnce) {
  int first = 0, second = 0;
  QWidget window;
  auto* more = new MoreButton({{"Rename", [&] { ++first; }}, {"Remove", [&] { ++second; }}}, &window);
  EXPECT_EQ(more->sizeHint(), QSize(32, 32));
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
  auto* destructive = new DestructiveButton("Delete", {});
  for (QWidget* b : std::initializer_list<QWidget*>{primary, secondary, text, destructive}) layout->addWidget(b);
  const QImage image = renderToPng(row, "titled_buttons", {}, Qt::white);
  auto at = [&](QWidget* w, int dx, int dy) { return image.pixelColor(w->geometry().topLeft() + QPoint(dx, dy)); };
  EXPECT_TRUE(norv::test::near(at(primary, 4, primary->height() / 2), primaryColor(), 4));
  QColor tint = primaryColor();
  tint.setAlphaF(0.1);
  EXPECT_TRUE(norv::test::near(at(secondary, 3, secondary->height() / 2), norv::test::blend(tint, Qt::white), 4));
  EXPECT_EQ(at(text, 0, 0), QColor(Qt::white)) << "a text button has no fill";
  EXPECT_TRUE(norv::test::near(at(destructive, 4, destructive->height() / 2), destructiveColor(), 4));
}

}  // namespace
