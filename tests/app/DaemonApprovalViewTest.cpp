/*
 * Tests the daemon installation approval view, alone and inside its window. Continue stays
 * disabled, and unscaled on hover, until the system-settings button was pressed. The fade-ins
 * reveal icon and title at once and then the rows one by one, long text wraps, and the view
 * renders in light and dark. makeView wires counting callbacks into a Presses record and the
 * view's delays to a manual clock, so each test moves time and reads presses directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVariantAnimation>

#include "app/daemon/DaemonInstallationApprovalPermissionView.h"
#include "app/daemon/DaemonManager.h"
#include "core/time/ManualClock.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/KitTesting.h"
#include "ui/DesignTokens.h"
#include "ui/FadeIn.h"
#include "ui/NorvWindow.h"

using norv::app::DaemonInstallationApprovalPermissionView;
using norv::app::HoverScale;

namespace {

// The fade-ins' delays run on this clock, moved by the test.
struct ManualDelays {
  norv::core::ManualClock clock;
  // Two seconds passes every delay here: the last row is revealed 700 ms after the icon (300 + 200
  // + 200).
  void runAll() { clock.advance(std::chrono::seconds(2)); }
};

struct Presses {
  int openSettings = 0, allowed = 0, dontWant = 0;
  std::vector<QString> opened;
};

// The callbacks capture `presses` by reference, so it must outlive the view; in order they count
// the system-settings press, Continue and don't want, and record each link opened.
std::unique_ptr<DaemonInstallationApprovalPermissionView> makeView(Presses& presses, ManualDelays& delays) {
  return std::make_unique<DaemonInstallationApprovalPermissionView>(
      [&] { ++presses.openSettings; }, [&] { ++presses.allowed; }, [&] { ++presses.dontWant; },
      [&](const QString& url) { presses.opened.push_back(url); }, delays.clock);
}

// Hovers, reads the scale of the button's HoverScale child and leaves the button unhovered again,
// so later checks start from rest; 1.0 means no growth.
qreal hoveredScale(QPushButton* button) {
  norv::test::hover(button, true);
  const qreal scale = button->findChild<HoverScale*>()->currentScale();
  norv::test::hover(button, false);
  return scale;
}

}  // namespace

TEST(DaemonApprovalView, ContinueStaysOffUntilTheApprovalWasOpenedHere) {
  Presses presses;
  ManualDelays delays;
  auto view = makeView(presses, delays);
  auto* next = view->continueButton();
  EXPECT_FALSE(next->isEnabled());
  EXPECT_EQ(hoveredScale(next), 1.0) << "a disabled Continue does not react to hovering";
  EXPECT_EQ(hoveredScale(view->openSystemSettingsButton()), HoverScale::kScale);
  norv::test::hover(next, true);
  EXPECT_EQ(next->cursor().shape(), Qt::PointingHandCursor);
  norv::test::hover(next, false);

  // Clicking a disabled button reaches no callback.
  next->click();
  EXPECT_EQ(presses.allowed, 0);
  view->openSystemSettingsButton()->click();
  EXPECT_EQ(presses.openSettings, 1);
  EXPECT_TRUE(view->isAllowedButtonEnabled());
  EXPECT_EQ(hoveredScale(next), HoverScale::kScale);
  next->click();
  next->click();
  EXPECT_EQ(presses.allowed, 2) << "pressing Continue never turns it off again";
  EXPECT_TRUE(next->isEnabled());

  view->dontWantButton()->click();
  EXPECT_EQ(presses.dontWant, 1);
  view->privacyLink()->click();
  EXPECT_EQ(presses.opened, (std::vector<QString>{"https://norv.brindlelabs.com/privacy-policy"}));
}

TEST(DaemonApprovalView, IconAndTitleComeFirstThenTheRowsOneAfterAnother) {
  Presses presses;
  ManualDelays delays;
  auto view = makeView(presses, delays);
  // Laid out and shown without a window on screen, so the widths and heights checked below are
  // real.
  view->setAttribute(Qt::WA_DontShowOnScreen);
  view->resize(900, 700);
  view->show();
  const auto revealed = [&] {
    std::vector<bool> shown;
    for (auto* fade : view->fadeIns()) shown.push_back(fade->isRevealed());
    return shown;
  };
  for (auto* fade : view->fadeIns()) EXPECT_EQ(fade->configuration().duration, 0.6);
  // runDue() runs only what is due now, the zero-delay icon and title.
  delays.clock.runDue();
  EXPECT_EQ(revealed(), (std::vector<bool>{true, true, false, false, false})) << "icon and title at once";
  delays.clock.advance(std::chrono::milliseconds(300));
  EXPECT_EQ(revealed(), (std::vector<bool>{true, true, true, false, false}));
  delays.clock.advance(std::chrono::milliseconds(200));
  EXPECT_EQ(revealed(), (std::vector<bool>{true, true, true, true, false}));
  delays.clock.advance(std::chrono::milliseconds(200));
  EXPECT_EQ(revealed(), (std::vector<bool>{true, true, true, true, true}));

  // Long rows wrap inside their 500-pixel column instead of widening the content.
  for (std::size_t row = 2; row < view->fadeIns().size(); ++row) EXPECT_LE(view->fadeIns()[row]->width(), 500);
  // A wrapped label is taller than two lines and at least as tall as its height for its own width.
  const auto labels = view->findChildren<QLabel*>();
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
    auto* view = makeView(presses, delays).release();
    auto window = norv::ui::WindowFactory::makeWindow(
        QString::fromLatin1(norv::app::DaemonManager::kInstallationApprovalWindowId), QRect(0, 0, 900, 700), false,
        view);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    delays.runAll();
    // Forces every fade to its end, so the image shows the finished state and not a frame in
    // between.
    for (auto* fade : view->fadeIns()) fade->animation().setCurrentTime(fade->animation().duration());
    const bool dark = appearance == norv::ui::Appearance::Dark;
    // What lies under the translucent window: a light or a dark desktop.
    const QColor desktop = dark ? QColor(0x24, 0x26, 0x2C) : QColor(0xD9, 0xDE, 0xE8);
    const QImage image = norv::test::renderToPng(
        *window, dark ? "daemon-approval-window-dark" : "daemon-approval-window-light", QSize(900, 700), desktop);
    EXPECT_EQ(image.size(), QSize(900, 700));
    // An empty result means no widget was found outside the kit font.
    EXPECT_EQ(norv::test::widgetsOutsideKitFont(*window), "");
  }
  // The override is global, so it is reset for the tests that follow.
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
}
