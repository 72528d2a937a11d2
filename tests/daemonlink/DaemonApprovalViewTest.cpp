/*
 * Tests the installation-approval view: its two buttons and its link report presses to the
 * callbacks given at construction, its fade-ins reveal on a manual clock in a fixed staggered
 * order, and it renders legibly in light and dark. Each test builds the view through makeView,
 * shows it off screen at 900 by 700, and moves time itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVariantAnimation>

#include "core/time/ManualClock.h"
#include "daemonlink/DaemonManager.h"
#include "daemonlink/views/DaemonInstallationApprovalPermissionView.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/KitTesting.h"
#include "ui/DesignTokens.h"
#include "ui/effects/FadeIn.h"
#include "ui/layout/NorvWindow.h"

using norv::daemonlink::DaemonInstallationApprovalPermissionView;
using norv::daemonlink::HoverScale;

namespace {

// The fade-ins' delays run on this clock, moved by the test.
struct ManualDelays {
  norv::core::ManualClock clock;
  // Two seconds passes every reveal delay the view uses; the latest one seen in these tests falls
  // at 700 ms.
  void runAll() { clock.advance(std::chrono::seconds(2)); }
};

struct Presses {
  int allowed = 0, notNow = 0;
  std::vector<QString> opened;
};

// The callbacks capture presses by reference, so the Presses object must outlive the view. The
// clock is passed in for the fade-in delays.
std::unique_ptr<DaemonInstallationApprovalPermissionView> makeView(Presses& presses, ManualDelays& delays) {
  return std::make_unique<DaemonInstallationApprovalPermissionView>(
      [&] { ++presses.allowed; }, [&] { ++presses.notNow; }, [&](const QString& url) { presses.opened.push_back(url); },
      delays.clock);
}

// Reads the hover-scale child's current scale while hovered, then unhovers so later checks start
// from rest.
qreal hoveredScale(QPushButton* button) {
  norv::test::hover(button, true);
  const qreal scale = button->findChild<HoverScale*>()->currentScale();
  norv::test::hover(button, false);
  return scale;
}

}  // namespace

TEST(DaemonApprovalView, TwoButtonsAskTheSystemOrPostponeAndTheSuggestedOneComesLast) {
  Presses presses;
  ManualDelays delays;
  auto view = makeView(presses, delays);
  view->setAttribute(Qt::WA_DontShowOnScreen);
  view->resize(900, 700);
  view->show();
  auto* allow = view->allowButton();
  auto* notNow = view->notNowButton();
  EXPECT_EQ(allow->text(), QString::fromUtf8("Allow\u2026"));
  EXPECT_EQ(notNow->text(), "Not now");
  // Nothing else to press: no step that waits for another.
  QStringList titles;
  for (auto* button : view->findChildren<QPushButton*>())
    if (button != view->privacyLink()) titles << button->text();
  EXPECT_EQ(titles.size(), 2) << titles.join(", ").toStdString();
  EXPECT_TRUE(allow->isEnabled());
  EXPECT_TRUE(allow->isDefault());
  // Not now sits to the left of Allow on the same row, found by mapping each button's origin into
  // view coordinates.
  EXPECT_LT(notNow->mapTo(view.get(), QPoint()).x(), allow->mapTo(view.get(), QPoint()).x()) << "Not Now leads";
  EXPECT_EQ(notNow->mapTo(view.get(), QPoint()).y(), allow->mapTo(view.get(), QPoint()).y());
  EXPECT_EQ(hoveredScale(allow), HoverScale::kScale);
  norv::test::hover(allow, true);
  EXPECT_EQ(allow->cursor().shape(), Qt::PointingHandCursor);
  norv::test::hover(allow, false);

  // Two clicks give two calls, because nothing disables Allow after a press.
  allow->click();
  allow->click();
  EXPECT_EQ(presses.allowed, 2) << "each press asks the system again";
  notNow->click();
  EXPECT_EQ(presses.notNow, 1);
  view->privacyLink()->click();
  EXPECT_EQ(presses.opened, (std::vector<QString>{"https://norv.brindlelabs.com/privacy-policy"}));
}

TEST(DaemonApprovalView, IconAndTitleComeFirstThenTheRowsOneAfterAnother) {
  Presses presses;
  ManualDelays delays;
  auto view = makeView(presses, delays);
  view->setAttribute(Qt::WA_DontShowOnScreen);
  view->resize(900, 700);
  view->show();
  const auto revealed = [&] {
    std::vector<bool> shown;
    for (auto* fade : view->fadeIns()) shown.push_back(fade->isRevealed());
    return shown;
  };
  for (auto* fade : view->fadeIns()) EXPECT_EQ(fade->configuration().duration, 0.6);
  // runDue fires only what is already due, so the zero delays reveal the icon and title while the
  // three rows wait.
  delays.clock.runDue();
  EXPECT_EQ(revealed(), (std::vector<bool>{true, true, false, false, false})) << "icon and title at once";
  // The rows come in at 300, 500 and 700 ms after showing: one step of 300 ms, then two of 200 ms.
  delays.clock.advance(std::chrono::milliseconds(300));
  EXPECT_EQ(revealed(), (std::vector<bool>{true, true, true, false, false}));
  delays.clock.advance(std::chrono::milliseconds(200));
  EXPECT_EQ(revealed(), (std::vector<bool>{true, true, true, true, false}));
  delays.clock.advance(std::chrono::milliseconds(200));
  EXPECT_EQ(revealed(), (std::vector<bool>{true, true, true, true, true}));

  // Long rows wrap inside their 500-pixel column instead of widening the content.
  for (std::size_t row = 2; row < view->fadeIns().size(); ++row) EXPECT_LE(view->fadeIns()[row]->width(), 500);
  const auto labels = view->findChildren<QLabel*>();
  // A label counts as wrapped when it is at least as tall as its text needs at its width, and
  // taller than two lines of its font.
  const bool wrapped = std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
    return label->text().startsWith("Norv needs your permission to run") &&
           label->height() >= label->heightForWidth(label->width()) &&
           label->height() > label->fontMetrics().height() * 2;
  });
  EXPECT_TRUE(wrapped);
}

TEST(DaemonApprovalView, ScreenshotsInLightAndDark) {
  for (auto appearance : {norv::ui::Appearance::Light, norv::ui::Appearance::Dark}) {
    norv::ui::Theme::instance().setAppearanceOverride(appearance);
    Presses presses;
    ManualDelays delays;
    // Released so the unique_ptr will not delete the view once it is given to the window.
    auto* view = makeView(presses, delays).release();
    auto window = norv::ui::WindowFactory::makeWindow(
        QString::fromLatin1(norv::daemonlink::DaemonManager::kInstallationApprovalWindowId), QRect(0, 0, 900, 700),
        false, view);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    delays.runAll();
    // Jumps each fade-in animation to its end, so the screenshot shows the finished state rather
    // than a frame mid-fade.
    for (auto* fade : view->fadeIns()) fade->animation().setCurrentTime(fade->animation().duration());
    const bool dark = appearance == norv::ui::Appearance::Dark;
    // What lies under the translucent window: a light or a dark desktop.
    const QColor desktop = dark ? QColor(0x24, 0x26, 0x2C) : QColor(0xD9, 0xDE, 0xE8);
    const QImage image = norv::test::renderToPng(
        *window, dark ? "daemon-approval-window-dark" : "daemon-approval-window-light", QSize(900, 700), desktop);
    EXPECT_EQ(image.size(), QSize(900, 700));
    EXPECT_EQ(norv::test::widgetsOutsideKitFont(*window), "");
    // The suggested button reads as a button: its label stands out from its fill.
    const QRect allow(view->allowButton()->mapTo(window.get(), QPoint()), view->allowButton()->size());
    // Samples the button six pixels in from its left at mid-height, and expects the dark Primary
    // color in both appearances.
    const QColor fill = image.pixelColor(allow.left() + 6, allow.center().y());
    EXPECT_EQ(fill.rgb(), norv::ui::namedColor(norv::ui::ColorName::Primary, norv::ui::Appearance::Dark).rgb());
    // The label's ink inside the button, inset 8 px across and 4 px down, must reach a 4.5
    // contrast ratio against that fill.
    EXPECT_GE(norv::test::inkContrast(image, allow.adjusted(8, 4, -8, -4), fill), 4.5);
  }
  // Clears the override so later tests see the default appearance.
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
}
