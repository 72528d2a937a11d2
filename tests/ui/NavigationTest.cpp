#include <gtest/gtest.h>

#include "ui/NavigationStack.h"

#include <string>

using norv::ui::NavigationStack;

namespace {

TEST(NavigationStack, HeaderFollowsTheDepth) {
  NavigationStack<std::string> stack;
  EXPECT_FALSE(stack.headerVisible());
  EXPECT_EQ(stack.headerHeight(), 0);
  EXPECT_EQ(stack.setRoot("root"), std::nullopt);
  EXPECT_FALSE(stack.headerVisible());
  stack.push("a");
  stack.push("b");
  EXPECT_TRUE(stack.headerVisible());
  EXPECT_EQ(stack.headerHeight(), 50);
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
  EXPECT_EQ(stack.setRoot("other"), "root");
  EXPECT_EQ(stack.items(), (std::vector<std::string>{"other", "a"}));
}

using NavigationStackDeathTest = ::testing::Test;

TEST_F(NavigationStackDeathTest, MisuseStopsTheProcessNamingFileAndLine) {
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
  EXPECT_DEATH(
      {
        NavigationStack<int> s;
        s.setRoot(1);
        s.pop();
      },
      "NavigationStack.h");
}

}  // namespace
