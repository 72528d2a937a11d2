#pragma once

// Debian's Chromium, headless, with the Norv extension loaded unpacked and the host's
// manifest in its profile. See TestBrowser.h.
//
//   norv::platform::ExtensionBrowserControl app(ExtensionBrowserControl::socketPathFromEnvironment());
//   app.listen();
//   HeadlessChromium chromium(app);
//   if (auto why = chromium.start(url, "allowed.test"); !why.empty()) GTEST_SKIP() << why;

#include <filesystem>

#include "tests/support/TestBrowser.h"

namespace norv::test {

class HeadlessChromium final : public TestBrowser {
 public:
  static constexpr const char* kProgram = "/usr/bin/chromium";
  using TestBrowser::TestBrowser;
  std::string name() const override { return "chromium"; }

 protected:
  std::string launch(const QString& startUrl) override {
    if (!std::filesystem::exists(kProgram)) return std::string("Chromium is not installed (") + kProgram + ")";
    const auto profile = makeTempDir("chromium-profile");
    // The headless browser looks for host manifests in its profile.
    std::filesystem::create_directories(profile / "NativeMessagingHosts");
    std::filesystem::copy_file(std::filesystem::path(NORV_BROWSER_HOST_MANIFESTS) / "chromium" / kHostManifest,
                               profile / "NativeMessagingHosts" / kHostManifest);
    const QString extension = QStringLiteral(NORV_EXTENSION_DIR);
    QStringList arguments = {QStringLiteral("--headless=new"),
                             QStringLiteral("--disable-gpu"),
                             QStringLiteral("--user-data-dir=") + QString::fromStdString(profile.string()),
                             QStringLiteral("--no-first-run"),
                             QStringLiteral("--disable-background-networking"),
                             QStringLiteral("--disable-component-update"),
                             QStringLiteral("--disable-sync"),
                             QStringLiteral("--no-proxy-server"),
                             QStringLiteral("--host-resolver-rules=MAP *.test 127.0.0.1"),
                             QStringLiteral("--load-extension=") + extension,
                             QStringLiteral("--disable-extensions-except=") + extension,
                             startUrl};
    if (::geteuid() == 0) arguments.prepend(QStringLiteral("--no-sandbox"));
    run(QString::fromLatin1(kProgram), arguments, environment(profile));
    return {};
  }

 private:
  static constexpr const char* kHostManifest = "com.brindlelabs.norv.browser.json";
};

}  // namespace norv::test
