#include <gtest/gtest.h>

#include "core/time/ManualClock.h"
#include "platform/macos/OsascriptBrowserControl.h"
#include "tests/focus/support/AllowanceRig.h"
#include "tests/support/FakeCommandRunner.h"
#include "tests/support/TestEnvironment.h"

using namespace std::chrono_literals;

namespace {

// The macOS form under the allowances: what a page reports as its address is
// counted and redirected, and never becomes part of a script.
TEST(AllowanceOsascriptTest, AHostileAddressIsCountedAndRedirectedWithoutReachingScriptText) {
  // As a browser reports it: quotes and backslashes kept, spaces encoded.
  const std::string hostile = R"(https://www.example.com/a"b\c"&do%20shell%20script%20"touch%20/tmp/x)";
  const auto apps = norv::test::makeTempDir("Applications");
  std::filesystem::create_directories(apps / "Google Chrome.app");
  norv::test::FakeCommandRunner runner;
  runner.on("/usr/bin/osascript", [&](const norv::test::FakeCommandRunner::Call& call) {
    norv::platform::CommandResult result;
    if (call.arguments.size() == 2) result.stdoutText = hostile + "\n";  // the front tab's address
    return result;
  });
  norv::platform::OsascriptBrowserControl browsers(runner, {"/usr/bin/osascript", {apps}});

  norv::core::ManualClock clock;
  norv::test::AllowanceRig allowances(browsers, clock, "example.com", 2);

  allowances.manager.start();
  clock.advance(2s);
  ASSERT_EQ(allowances.manager.websitesAllowances().at(0).usageTodayInSeconds, 2);

  std::vector<std::vector<std::string>> navigations;
  for (const auto& call : runner.calls()) {
    ASSERT_GE(call.arguments.size(), 2u);
    EXPECT_EQ(call.arguments[1].find("example.com"), std::string::npos) << call.arguments[1];
    if (call.arguments.size() > 2) navigations.push_back({call.arguments.begin() + 2, call.arguments.end()});
  }
  ASSERT_FALSE(navigations.empty());
  EXPECT_EQ(navigations[0], (std::vector<std::string>{hostile, allowances.page.fallbackURL()}));
}

}  // namespace
