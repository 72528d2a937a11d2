/*
 * Checks the Spotlight lookup of an application by bundle identifier. An identifier is validated
 * before any mdfind query is built, and the query is passed as a single argument. From the tool's
 * output, the first line that is an .app path and valid UTF-8 is taken.
 */
#include <gtest/gtest.h>

#include "platform/macos/SpotlightAppLookup.h"
#include "tests/support/FakeCommandRunner.h"

namespace macos = norv::platform::macos;

namespace {

TEST(SpotlightForm, OnlyPlainBundleIdentifiersReachAQuery) {
  // Each string here is refused both by the check and by the argument builder.
  for (const char* id : {"", "../evil", "x y", "a/b", ".hidden", "-flag", "a'b", "a;b", "\xc3\xa4", "a\nb"}) {
    EXPECT_FALSE(macos::isValidBundleIdentifier(id)) << id;
    EXPECT_EQ(macos::spotlightArguments(id), std::nullopt) << id;
  }
  for (const char* id : {"org.mozilla.firefox", "com.brindlelabs.norv", "my_app-2"})
    EXPECT_TRUE(macos::isValidBundleIdentifier(id)) << id;
}

TEST(SpotlightForm, QueryIsOneArgumentAndFirstAppPathWins) {
  EXPECT_EQ(macos::spotlightArguments("com.example.App"),
            (std::vector<std::string>{"kMDItemCFBundleIdentifier == 'com.example.App'"}));
  // The blank line and the non-.app path are skipped; of the two .app paths, the first wins.
  EXPECT_EQ(macos::applicationPathFromSpotlight("\n/Users/a/Notes.txt\n/Applications/A.app\n/Volumes/B.app\n"),
            "/Applications/A.app");
  EXPECT_EQ(macos::applicationPathFromSpotlight("/x/readme\n\n"), std::nullopt);
  EXPECT_EQ(macos::applicationPathFromSpotlight(std::string("/A\xff.app\n")), std::nullopt) << "not UTF-8";
}

TEST(SpotlightForm, RunsTheToolWithTheCheckedIdentifierOnly) {
  norv::test::FakeCommandRunner runner;
  runner.on("/usr/bin/mdfind",
            norv::platform::CommandResult{0, "/Users/a/x.txt\n/Applications/Editor.app\n", "", false});
  EXPECT_EQ(macos::findApplicationWithSpotlight(runner, "com.example.Editor"), "/Applications/Editor.app");
  ASSERT_EQ(runner.calls().size(), 1u);
  EXPECT_EQ(runner.calls()[0].arguments,
            (std::vector<std::string>{"kMDItemCFBundleIdentifier == 'com.example.Editor'"}));

  // An identifier containing quotes is refused before the runner is called, so the call count
  // stays at one.
  EXPECT_EQ(macos::findApplicationWithSpotlight(runner, "x' || kMDItemKind == '*"), std::nullopt);
  EXPECT_EQ(runner.calls().size(), 1u) << "an invalid identifier runs nothing";

  norv::test::FakeCommandRunner absent;
  absent.missing("/usr/bin/mdfind");
  // A tool that cannot be found gives no path rather than an exception.
  EXPECT_EQ(macos::findApplicationWithSpotlight(absent, "com.example.Editor"), std::nullopt);
}

}  // namespace
