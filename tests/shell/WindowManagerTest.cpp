/*
 * Tests WindowManager as a registry of owned NorvWindows keyed by id. open() takes ownership and
 * shows the window. It refuses a second window for a single-window id but keeps every window for a
 * multi-window id. close() and closeAll() go through each window's own close handling and emit
 * windowDidClose once per window that closes. A level argument sets or clears stays-on-top, and a
 * final flag asks for activation. The last test reruns this binary on its own X server to check
 * which window gets the keyboard, since the offscreen platform activates every window it shows.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "tests/support/TypingWindow.h"
#include "tests/support/XvfbDisplay.h"

using norv::shell::WindowManager;
namespace Windows = norv::shell::Windows;
using norv::ui::NorvWindow;
using norv::ui::WindowStyle;

namespace {

// The factory's card; opened at the default level it comes out on top and frameless, as
// LevelsChooseOnTopOrNormalWindows checks.
std::unique_ptr<NorvWindow> card(const QString& id) { return WindowManager::makeWindow(id, QSize(200, 120)); }

// A window that refuses to close while asked to.
class StubbornWindow : public NorvWindow {
 public:
  using NorvWindow::NorvWindow;
  // Public, so a test can let the window close later.
  bool refuse = true;

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Ignoring the event keeps the window open; the registry must honour that.
    if (refuse) event->ignore();
  }
};

TEST(WindowManager, RefusesASecondWindowWithTheSameIdUntilTheFirstCloses) {
  WindowManager registry;
  auto firstOwned = card(Windows::breakReminder);
  NorvWindow* first = firstOwned.get();
  // open() takes ownership, so a raw pointer is kept for the checks after the move.
  ASSERT_TRUE(registry.open(std::move(firstOwned)));
  auto second = card(Windows::breakReminder);
  QPointer<NorvWindow> secondWatch(second.get());
  // The refused window is destroyed at once, so the registry keeps no stray copy.
  EXPECT_FALSE(registry.open(std::move(second)));
  // The refused window was never shown and is gone.
  EXPECT_TRUE(secondWatch.isNull());
  EXPECT_EQ(registry.getWindow(Windows::breakReminder), first);
  EXPECT_TRUE(first->isVisible());

  // Once the first window closes, the id is free and the same id opens again.
  registry.close(Windows::breakReminder);
  EXPECT_FALSE(registry.isOpen(Windows::breakReminder));
  EXPECT_TRUE(registry.open(card(Windows::breakReminder)));
  EXPECT_TRUE(registry.isOpen(Windows::breakReminder));
}

TEST(WindowManager, ClosingByTheWindowsOwnButtonForgetsItAndTellsItsId) {
  WindowManager registry;
  QSignalSpy closed(&registry, &WindowManager::windowDidClose);
  auto owned = WindowManager::makeHostingWindow(
      Windows::settings, WindowStyle::Titled | WindowStyle::Closable | WindowStyle::ContentUnderTitleBar, nullptr,
      QSize(300, 200));
  QPointer<NorvWindow> window(owned.get());
  ASSERT_NE(owned->closeButton(), nullptr);
  // The last argument asks for activation, which the final test checks on a real display.
  ASSERT_TRUE(registry.open(std::move(owned), WindowManager::kNormalLevel, true));
  // The window's own close button goes through the registry's close path, so the registry forgets
  // it and reports its id.
  QTest::mouseClick(window->closeButton(), Qt::LeftButton);
  EXPECT_FALSE(registry.isOpen(Windows::settings));
  ASSERT_EQ(closed.count(), 1);
  EXPECT_EQ(closed.at(0).at(0).toString(), Windows::settings);
  // Flushing deferred deletes shows the closed window is deleted and not kept alive by the
  // registry.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST(WindowManager, AMultiWindowIdKeepsEveryWindowAndClosingTheIdClosesThemAll) {
  WindowManager registry;
  QSignalSpy closed(&registry, &WindowManager::windowDidClose);
  for (int screen = 0; screen < 3; ++screen)
    ASSERT_TRUE(registry.open(WindowManager::makeOverlayWindow(Windows::breakOverlay, QApplication::primaryScreen())));
  ASSERT_TRUE(registry.open(card(Windows::breakReminder)));
  EXPECT_EQ(registry.windows().size(), 4u);
  for (NorvWindow* window : registry.windows())
    if (window->id() == Windows::breakOverlay) {
      EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    }

  registry.close(Windows::breakOverlay);
  EXPECT_FALSE(registry.isOpen(Windows::breakOverlay));
  EXPECT_TRUE(registry.isOpen(Windows::breakReminder));
  // One signal per overlay window, not one per id.
  EXPECT_EQ(closed.count(), 3);
}

TEST(WindowManager, CloseAllClosesEveryWindowAndTellsEachOnce) {
  WindowManager registry;
  QSignalSpy closed(&registry, &WindowManager::windowDidClose);
  // closeAll on an empty registry emits nothing.
  registry.closeAll();
  EXPECT_EQ(closed.count(), 0);

  registry.open(card(Windows::breakReminder));
  registry.open(card(Windows::shutdownReminder));
  registry.open(card(Windows::postureDebug));
  registry.closeAll();
  EXPECT_TRUE(registry.windows().empty());
  EXPECT_EQ(closed.count(), 3);
}

TEST(WindowManager, AWindowThatRefusesToCloseStaysKept) {
  WindowManager registry;
  auto owned = std::make_unique<StubbornWindow>(Windows::onboarding, QRect(0, 0, 100, 100), WindowStyle::Frameless);
  StubbornWindow* window = owned.get();
  registry.open(std::move(owned));
  // A refused close leaves the window registered under its id.
  registry.close(Windows::onboarding);
  EXPECT_TRUE(registry.isOpen(Windows::onboarding));
  window->refuse = false;
  registry.close(Windows::onboarding);
  EXPECT_FALSE(registry.isOpen(Windows::onboarding));
}

TEST(WindowManager, LevelsChooseOnTopOrNormalWindows) {
  WindowManager registry;
  auto settingsOwned =
      WindowManager::makeHostingWindow(Windows::settings, WindowStyle::Titled, nullptr, QSize(100, 80));
  // Set beforehand, so the check below shows the normal level clears the flag rather than merely
  // not setting it.
  settingsOwned->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  NorvWindow* settings = settingsOwned.get();
  registry.open(std::move(settingsOwned), WindowManager::kNormalLevel);
  EXPECT_FALSE(settings->windowFlags() & Qt::WindowStaysOnTopHint);

  auto reminderOwned = card(Windows::breakReminder);
  NorvWindow* reminder = reminderOwned.get();
  registry.open(std::move(reminderOwned));
  // The default level puts windows on top.
  EXPECT_TRUE(reminder->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(reminder->windowFlags() & Qt::FramelessWindowHint);
}

// Run on an X server of its own (no window manager), where only an explicit activation
// moves the keyboard; the offscreen platform activates every window it shows.
TEST(WindowManagerOnDisplay, AnOrdinaryWindowTakesTheKeyboardAndACardLeavesItWhereItWas) {
  // On any other platform the test relaunches this binary under Xvfb with xcb, filtered to this
  // one test, and passes only if that child exits 0.
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    norv::test::XvfbDisplay x;
    ASSERT_TRUE(x.isRunning());
    QProcess self;
    self.setProcessEnvironment(x.environment());
    self.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("-platform"), QStringLiteral("xcb"),
         QStringLiteral(
             "--gtest_filter=WindowManagerOnDisplay.AnOrdinaryWindowTakesTheKeyboardAndACardLeavesItWhereItWas")});
    // The child must finish within 60 s.
    ASSERT_TRUE(self.waitForFinished(60000));
    EXPECT_EQ(self.exitCode(), 0) << self.readAllStandardOutput().toStdString();
    return;
  }
  WindowManager registry;
  // An active window that holds the keyboard, so the test can see whether opening another window
  // takes it away.
  const auto editor = norv::test::activeTypingWindow();
  ASSERT_NE(editor, nullptr);

  auto quietOwned = card(Windows::breakReminder);
  // Shown without activating: the card must not take the keyboard.
  quietOwned->setAttribute(Qt::WA_ShowWithoutActivating);
  NorvWindow* quiet = quietOwned.get();
  registry.open(std::move(quietOwned));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(quiet));
  // The 300 ms wait is expected to time out, because the card never becomes active.
  EXPECT_FALSE(QTest::qWaitForWindowActive(quiet, 300));
  EXPECT_EQ(QApplication::activeWindow(), editor.get());

  auto settingsOwned =
      WindowManager::makeHostingWindow(Windows::settings, WindowStyle::Titled, nullptr, QSize(100, 80));
  NorvWindow* settings = settingsOwned.get();
  // The final true asks for activation, so this ordinary window must take the keyboard.
  registry.open(std::move(settingsOwned), WindowManager::kNormalLevel, true);
  EXPECT_TRUE(QTest::qWaitForWindowActive(settings));
}

}  // namespace
