/*
 * Checks how a macOS executable path is turned into a bundle identifier. The test builds fake .app
 * folders in a temporary directory, including an app nested inside another, bundles with no
 * identifier, no Info.plist or unreadable contents, and a path outside any bundle, then compares
 * bundleIdentifierForExecutable with the expected identifier or none. A BundleAppIdentityResolver
 * built on a pid-to-path lambda must give the same identifier for a known pid and none for an
 * unknown one.
 */
#include "platform/macos/BundleAppIdentity.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace norv::platform;

namespace {

// Creates the parent folders first, since each fixture file sits several folders deep.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  norv::test::writeFile(path, text);
}

}  // namespace

TEST(BundleAppIdentity, MacBundleRuleTakesTheInnermostApplicationBundle) {
  const fs::path dir = norv::test::makeTempDir("bundles");
  auto plist = [](const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n" +
           body + "</dict>\n</plist>\n";
  };
  const fs::path app = dir / "Applications/Slack.app";
  // The nested dictionary holds its own CFBundleIdentifier ahead of the top-level one; the
  // expected result is the top-level value, so only the outer dictionary's key may count.
  writeFile(app / "Contents/Info.plist",
            plist("<key>CFBundleName</key><string>Slack</string>\n"
                  "<key>LSEnvironment</key><dict><key>CFBundleIdentifier</key><string>nested.decoy</string></dict>\n"
                  "<key>CFBundleIdentifier</key><string>com.tinyspeck.slackmacgap</string>\n"));
  writeFile(app / "Contents/MacOS/Slack", "");
  // A file in a subfolder of the bundle, not in Contents/MacOS, still resolves to the enclosing
  // app.
  writeFile(app / "Contents/Resources/bin/helper-tool", "");
  // Sits inside the outer app; its executable must resolve to its own identifier, that of the
  // innermost .app.
  const fs::path helper = app / "Contents/Frameworks/Slack Helper.app";
  writeFile(helper / "Contents/Info.plist",
            plist("<key>CFBundleIdentifier</key><string>com.tinyspeck.slackmacgap.helper</string>\n"));
  writeFile(helper / "Contents/MacOS/Slack Helper", "");
  const fs::path noId = dir / "Applications/NoId.app";
  writeFile(noId / "Contents/Info.plist", plist("<key>CFBundleName</key><string>NoId</string>\n"));
  writeFile(noId / "Contents/MacOS/NoId", "");
  const fs::path noPlist = dir / "Applications/Bare.app";
  writeFile(noPlist / "Contents/MacOS/Bare", "");
  const fs::path broken = dir / "Applications/Broken.app";
  writeFile(broken / "Contents/Info.plist", "bplist00\x01\x02");
  writeFile(broken / "Contents/MacOS/Broken", "");
  writeFile(dir / "usr/local/bin/tool", "");

  struct Case {
    fs::path executable;
    std::optional<std::string> id;
  } cases[] = {
      {app / "Contents/MacOS/Slack", "com.tinyspeck.slackmacgap"},
      {app / "Contents/Resources/bin/helper-tool", "com.tinyspeck.slackmacgap"},
      {helper / "Contents/MacOS/Slack Helper", "com.tinyspeck.slackmacgap.helper"},
      {noId / "Contents/MacOS/NoId", std::nullopt},
      {noPlist / "Contents/MacOS/Bare", std::nullopt},
      {broken / "Contents/MacOS/Broken", std::nullopt},
      {dir / "usr/local/bin/tool", std::nullopt},
      {"relative/Thing.app/Contents/MacOS/x", std::nullopt},
  };
  // The relative case yields none although its path contains a .app component.
  for (const auto& c : cases) EXPECT_EQ(bundleIdentifierForExecutable(c.executable), c.id) << c.executable;

  BundleAppIdentityResolver resolver([&](pid_t pid) -> std::optional<fs::path> {
    if (pid == 7) return app / "Contents/MacOS/Slack";
    return std::nullopt;
  });
  EXPECT_EQ(resolver.applicationId(7), "com.tinyspeck.slackmacgap");
  // The lambda returns no path for any pid but 7, and with no path there is no identifier.
  EXPECT_EQ(resolver.applicationId(8), std::nullopt);
}
