// What the package installs for the browsers, as a browser on a real system finds it: a new
// Chromium profile adds the extension from the external extension entry by itself and
// starts the host from the system-wide host manifest.

#include <gtest/gtest.h>

#include <QProcess>

#include "tests/support/HeadlessChromium.h"

using norv::platform::ExtensionBrowserControl;

namespace {

TEST(InstalledChromiumTest, ANewProfileGetsTheExtensionAndTheHostFromWhatThePackageInstalls) {
  // Only the browser folder's install rules, staged.
  const auto root = norv::test::makeTempDir("installed");
  QProcess install;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DESTDIR"), QString::fromStdString(root.string()));
  install.setProcessEnvironment(environment);
  install.start(QStringLiteral("cmake"), {QStringLiteral("-P"), QStringLiteral(NORV_BROWSER_INSTALL_SCRIPT)});
  ASSERT_TRUE(install.waitForFinished(60000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

  ExtensionBrowserControl app(ExtensionBrowserControl::socketPathFromEnvironment());
  ASSERT_TRUE(app.listen());
  norv::test::HeadlessChromium chromium(app, {root, NORV_INSTALL_PREFIX});
  if (const auto why = chromium.start(QStringLiteral("about:blank"), "about:blank"); !why.empty()) {
    if (chromium.cannotRunHere()) GTEST_SKIP() << why;
    FAIL() << why;
  }

  // An installed extension may not open local files: a blocked tab shows its own copy of the page.
  const auto tabs = norv::test::frontTabsOf(app);
  ASSERT_EQ(tabs.size(), 1u);
  EXPECT_EQ(tabs[0].browser, "Chromium");
  app.navigate(tabs[0], "file:///nonexistent/blocking-page.html");
  const std::string ownPage = "chrome-extension://" NORV_EXTENSION_ID "/blocking-page.html";
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents(
      [&] {
        const auto now = norv::test::frontTabsOf(app);
        return now.size() == 1 && now[0].url == ownPage;
      },
      std::chrono::milliseconds(15000)));
}

}  // namespace
