/*
 * Tests NavigationStack, which keeps a root with items pushed above it and shows a 50 px header
 * only when more than the root is on the stack. It then tests NavigationController, which applies
 * the same rules to widgets: the root fills the view under a hidden header, a push shows the
 * header and its back button, and going back pops and frees the top view. Misuse such as pushing
 * before a root or popping the root ends the process with a message that names the source file.
 */
#include <gtest/gtest.h>

#include "ui/NavigationStack.h"

#include <string>

using norv::ui::NavigationStack;

namespace {

TEST(NavigationStack, HeaderFollowsTheDepth) {
  NavigationStack<std::string> stack;
  EXPECT_FALSE(stack.headerVisible());
  EXPECT_EQ(stack.headerHeight(), 0);
  // setRoot returns the root it replaces, which is nullopt the first time.
  EXPECT_EQ(stack.setRoot("root"), std::nullopt);
  EXPECT_FALSE(stack.headerVisible());
  stack.push("a");
  stack.push("b");
  EXPECT_TRUE(stack.headerVisible());
  EXPECT_EQ(stack.headerHeight(), 50);
  // pop returns the removed item.
  EXPECT_EQ(stack.pop(), "b");
  EXPECT_TRUE(stack.headerVisible());
  EXPECT_EQ(stack.pop(), "a");
  EXPECT_FALSE(stack.headerVisible());
  EXPECT_EQ(stack.top(), "root");
}

TEST(NavigationStack, NewRootReplacesOnlyTheBottom) {
  NavigationStack<std::string> stack;
  stack.setRoot("root");
  stack.push("a");
  // Replacing the root returns the old one and leaves the pushed items above it in place.
  EXPECT_EQ(stack.setRoot("other"), "root");
  EXPECT_EQ(stack.items(), (std::vector<std::string>{"other", "a"}));
}

using NavigationStackDeathTest = ::testing::Test;

TEST_F(NavigationStackDeathTest, MisuseStopsTheProcessNamingFileAndLine) {
  // A push before any root is fatal, and the message has the form "Fatal error:
  // <path>NavigationStack.h:<line>".
  EXPECT_DEATH(
      {
        NavigationStack<int> s;
        s.push(1);
      },
      "Fatal error: .*NavigationStack.h:[0-9]+");
  EXPECT_DEATH(
      {
        NavigationStack<int> s;
        s.pop();
      },
      "NavigationStack.h");
  // Popping when only the root is left is fatal as well.
  EXPECT_DEATH(
      {
        NavigationStack<int> s;
        s.setRoot(1);
        s.pop();
      },
      "NavigationStack.h");
}

}  // namespace

#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/NavigationController.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

using norv::ui::NavigationController;
using norv::ui::NavigationControllerHeaderView;

// A labelled page to push. The tests find it again as a direct child of the content view.
QLabel* page(const char* name) {
  auto* label = new QLabel(name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

TEST(NavigationController, RootFillsEverythingUnderAHiddenHeader) {
  NavigationController nav;
  QLabel* root = page("root");
  nav.setRootViewController(root);
  norv::test::renderToPng(nav, "navigation_root", {300, 200});
  EXPECT_FALSE(nav.header()->isVisible());
  EXPECT_EQ(nav.header()->height(), 0);
  // With the header at height 0, the root starts at the origin and fills all 300×200.
  EXPECT_EQ(root->mapTo(&nav, QPoint(0, 0)), QPoint(0, 0));
  EXPECT_EQ(root->size(), QSize(300, 200));
}

TEST(NavigationController, PushShowsTheHeaderAndBackPops) {
  NavigationController nav;
  QLabel* root = page("root");
  nav.setRootViewController(root);
  QPointer<QLabel> second = page("second");
  nav.push(second);
  const QImage image = norv::test::renderToPng(nav, "navigation_pushed", {300, 200}, norv::ui::backgroundColor());
  EXPECT_TRUE(nav.header()->isVisible());
  EXPECT_EQ(nav.header()->height(), 50);
  QToolButton* back = nav.header()->goBackButton();
  EXPECT_EQ(back->size(), QSize(20, 20));
  EXPECT_EQ(back->x(), 16);
  // y = (50 − 20) / 2 = 15.
  EXPECT_EQ(back->y(), 15) << "centred in the header";
  // The content view sits below the header, so the page is 200 − 50 = 150 px high, in the content
  // view's coordinates.
  EXPECT_EQ(second->geometry(), QRect(0, 0, 300, 150));
  EXPECT_EQ(nav.contentView()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly), QList<QLabel*>{second});
  // The arrow reads on the window (it was white on white in the light look).
  double best = 1;
  // Scans y = 25 across the button's span, x 16..35, and asks for at least 3:1 contrast with the
  // window background somewhere in it.
  for (int x = 16; x < 36; ++x)
    best = std::max(best, norv::ui::contrastRatio(image.pixelColor(x, 25), norv::ui::backgroundColor()));
  EXPECT_GE(best, 3.0);

  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(nav.depth(), 1u);
  EXPECT_EQ(nav.topViewController(), root);
  EXPECT_FALSE(nav.header()->isVisible());
  EXPECT_EQ(nav.header()->height(), 0);
  EXPECT_TRUE(root->isVisible());
  // No event loop runs here, so deferred deletes are flushed by hand. Only after that does the
  // QPointer become null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second.isNull()) << "a popped view is released";
}

TEST(NavigationController, HeaderStaysUntilOnlyTheRootIsLeft) {
  NavigationController nav;
  nav.setRootViewController(page("root"));
  nav.push(page("a"));
  nav.push(page("b"));
  nav.pop();
  EXPECT_FALSE(nav.header()->isHidden());
  // While shown the header is capped at 50 px, and once hidden the cap drops to 0 so it takes no
  // room.
  EXPECT_EQ(nav.header()->maximumHeight(), 50);
  nav.pop();
  EXPECT_TRUE(nav.header()->isHidden());
  EXPECT_EQ(nav.header()->maximumHeight(), 0);
}

TEST(NavigationController, ANewRootUnderOtherViewsStaysOffScreen) {
  NavigationController nav;
  nav.setRootViewController(page("root"));
  QLabel* top = page("top");
  nav.push(top);
  QLabel* newRoot = page("new root");
  nav.setRootViewController(newRoot);
  EXPECT_EQ(nav.depth(), 2u);
  // The new root replaces the bottom of the stack but is not put into the content view while
  // another view is on top.
  EXPECT_EQ(nav.contentView()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly), QList<QLabel*>{top});
  nav.pop();
  EXPECT_EQ(nav.topViewController(), newRoot);
  // After the pop, the new root is parented into the content view.
  EXPECT_EQ(newRoot->parentWidget(), nav.contentView());
}

TEST(NavigationController, HeaderWhoseListenerIsGoneIgnoresClicks) {
  NavigationControllerHeaderView header;
  header.resize(200, 50);
  header.show();
  int calls = 0;
  auto* listener = new QObject;
  // The listener is the connection's context, so deleting it disconnects the lambda.
  QObject::connect(&header, &NavigationControllerHeaderView::goBack, listener, [&] { ++calls; });
  QTest::mouseClick(header.goBackButton(), Qt::LeftButton);
  EXPECT_EQ(calls, 1);
  delete listener;
  // The spy shows the signal is still emitted after the listener is gone.
  QSignalSpy asked(&header, &NavigationControllerHeaderView::goBack);
  QTest::mouseClick(header.goBackButton(), Qt::LeftButton);
  EXPECT_EQ(asked.count(), 1) << "the click still asks to go back";
  EXPECT_EQ(calls, 1) << "but no one who left is called";

  // A controller that goes away takes its header with it: nothing dangles.
  QPointer<NavigationControllerHeaderView> owned;
  {
    NavigationController nav;
    nav.setRootViewController(page("root"));
    nav.push(page("top"));
    // The header belongs to the controller, and the QPointer becomes null when the controller
    // destroys it.
    owned = nav.header();
  }
  EXPECT_TRUE(owned.isNull());
}

TEST(NavigationControllerDeathTest, PushBeforeRootAndPopOfTheRootAreFatal) {
  // Both misuses stop the process with a message naming NavigationController.cpp.
  EXPECT_DEATH(
      {
        NavigationController nav;
        nav.push(new QLabel);
      },
      "NavigationController.cpp");
  EXPECT_DEATH(
      {
        NavigationController nav;
        nav.setRootViewController(new QLabel);
        nav.pop();
      },
      "NavigationController.cpp");
}

}  // namespace
