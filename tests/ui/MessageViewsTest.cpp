/*
 * Checks the message views. InfoView and WarningView draw a coloured outline and tinted fill and
 * stretch to the width they are given, and InfoView keeps its header when it has no content.
 * NotificationWithActionButtons shows its close button only while hovered and its action row only
 * when it has actions. Colours are compared on rendered pixels with a tolerance, and placement by
 * geometry after layout.
 */
#include <gtest/gtest.h>

#include "tests/ui/Render.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/MessageViews.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace norv::ui;
using norv::test::hover;
using norv::test::renderToPng;

namespace {

// Plain text, so markup in the message is not interpreted, and word-wrapped so long messages fit
// the width.
QLabel* text(const QString& s) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setText(s);
  return label;
}

// Puts a view in a frame of the given width and returns its geometry.
QRect placedIn(QWidget* view, int width) {
  QWidget frame;
  auto* layout = new QVBoxLayout(&frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  frame.resize(width, 300);
  frame.show();
  layout->activate();
  const QRect r = view->geometry();
  // The view is taken out of the frame and unparented before the frame goes out of scope, so the
  // caller still owns it and must delete it.
  layout->removeWidget(view);
  view->setParent(nullptr);
  return r;
}

TEST(InfoAndWarning, TintedOutlinedFullWidth) {
  InfoView info("Why this matters", text("Sessions block the websites you chose."));
  const QImage image = renderToPng(info, "info_view", {360, info.sizeHint().height()});
  // Row 0 is the border. Row 6 is inside the border, where the fill is blue at alpha 6 blended
  // over white.
  EXPECT_TRUE(norv::test::near(image.pixelColor(180, 0), systemBlue(), 40)) << "border";
  EXPECT_TRUE(norv::test::near(
      image.pixelColor(180, 6),
      norv::test::blend(QColor(systemBlue().red(), systemBlue().green(), systemBlue().blue(), 6), Qt::white), 3));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << "rounded corner";
  EXPECT_EQ(info.titleLabel()->textFormat(), Qt::PlainText);

  WarningView warning(text("The computer shuts down at 22:00."));
  const QImage w = renderToPng(warning, "warning_view", {360, warning.sizeHint().height()});
  EXPECT_TRUE(norv::test::near(w.pixelColor(180, 0), systemYellow(), 40));

  // An InfoView accepts nullptr content.
  for (QWidget* v : std::initializer_list<QWidget*>{new InfoView("Short", nullptr), new WarningView(text("x"))}) {
    EXPECT_EQ(placedIn(v, 420).width(), 420) << "stretches to the width offered";
    delete v;
  }
}

TEST(InfoView, EmptyContentStillShowsTheHeader) {
  InfoView info("Title only", nullptr);
  info.resize(300, info.sizeHint().height());
  info.show();
  EXPECT_TRUE(info.titleLabel()->isVisible());
  EXPECT_GT(info.height(), 24);
}

TEST(Notification, CloseButtonOnlyWhileHovered) {
  int closes = 0;
  NotificationWithActionButtons card("Time to stop", "Your computer shuts down in 5 minutes.", {}, [&] { ++closes; });
  card.resize(380, card.sizeHint().height());
  card.show();
  EXPECT_FALSE(card.isHovered());
  EXPECT_FALSE(card.closeButton()->isVisible());
  hover(&card, true);
  EXPECT_TRUE(card.closeButton()->isVisible());
  // At 380 px wide the button sits at x = 380 − 8 − 25 = 347, inset 8 px from the top, and is
  // 25×25.
  EXPECT_EQ(card.closeButton()->geometry(), QRect(380 - 8 - 25, 8, 25, 25)) << "inside the top-trailing corner";
  EXPECT_EQ(card.card()->geometry(), card.rect()) << "nothing hangs off the card";
  EXPECT_TRUE(card.card()->geometry().contains(card.closeButton()->geometry()));
  // The texts keep clear of the button.
  for (QLabel* label : card.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    // Maps each label into the card's coordinates, since labels may be nested inside inner
    // widgets.
    const QRect text(label->mapTo(&card, QPoint()), label->size());
    EXPECT_FALSE(text.intersects(card.closeButton()->geometry())) << label->text().toStdString();
  }
  QTest::mouseClick(card.closeButton(), Qt::LeftButton);
  EXPECT_EQ(closes, 1);
  // The close click only runs the callback. Hiding the card is left to the caller.
  EXPECT_TRUE(card.isVisible()) << "the card does not hide itself";
  renderToPng(card, "notification_hovered", card.size());
  hover(&card, false);
  EXPECT_FALSE(card.closeButton()->isVisible());
}

TEST(Notification, ActionRowOnlyWithActions) {
  NotificationWithActionButtons bare("Break", "Look away for 20 seconds.", {}, {});
  EXPECT_EQ(bare.actionRow(), nullptr);
  EXPECT_TRUE(bare.actionButtons().isEmpty());

  QStringList pressed;
  NotificationWithActionButtons card("Break", "Look away for 20 seconds.",
                                     {{"Skip", [&] { pressed << "Skip"; }}, {"Start", [&] { pressed << "Start"; }}},
                                     {});
  ASSERT_NE(card.actionRow(), nullptr);
  const auto buttons = card.actionButtons();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[0]->text(), "Skip");
  EXPECT_NE(dynamic_cast<SecondaryButton*>(buttons[0]), nullptr);
  const QImage image = renderToPng(card, "notification_actions", {380, card.sizeHint().height()});
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  EXPECT_EQ(pressed, QStringList{"Start"});
  // Buttons sit at the trailing edge, 12 px under the message row.
  EXPECT_EQ(buttons[1]->mapTo(&card, QPoint(buttons[1]->width(), 0)).x(), 380 - 16);
  EXPECT_GT(card.sizeHint().height(), bare.sizeHint().height() + 12);
  renderToPng(bare, "notification_plain", {380, bare.sizeHint().height()});
  // Pixel (2, 2) lies in the margin outside the card, so it keeps the backdrop.
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white)) << "8 px margin outside the card";
}

}  // namespace
