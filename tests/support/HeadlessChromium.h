#pragma once

// Debian's Chromium, headless. See TestBrowser.h.
//
//   norv::linux::ExtensionBrowserControl app(ExtensionBrowserControl::socketPathFromEnvironment());
//   app.listen();
//   HeadlessChromium chromium(app);
//   if (auto why = chromium.start(url, "allowed.test"); !why.empty()) GTEST_SKIP() << why;

#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/support/TestBrowser.h"

namespace norv::test {

class HeadlessChromium final : public TestBrowser {
 public:
  static constexpr const char* kProgram = "/usr/bin/chromium";

  // The extension loaded unpacked from the build, the host's manifest in the profile.
  explicit HeadlessChromium(linux::ExtensionBrowserControl& app) : TestBrowser(app) {}
  // The extension and the host only where the package puts them: Debian's Chromium installs the
  // extension its managed policy names (/etc/chromium/policies/managed) by itself.
  HeadlessChromium(linux::ExtensionBrowserControl& app, Installed installed)
      : TestBrowser(app), installed_(std::move(installed)) {}
  std::string name() const override { return "chromium"; }
  // More command-line switches for the next start ("--incognito").
  void addArguments(const QStringList& arguments) { extraArguments_ << arguments; }
  // The new profile lets the extension into Incognito windows, as the user's switch does.
  void allowInPrivateWindows() { allowPrivate_ = true; }

 protected:
  std::string launch(const QString& startUrl) override {
    if (!std::filesystem::exists(kProgram)) return std::string("Chromium is not installed (") + kProgram + ")";
    const auto profile = makeTempDir("chromium-profile");
    QStringList arguments = {QStringLiteral("--headless=new"),
                             QStringLiteral("--disable-gpu"),
                             QStringLiteral("--user-data-dir=") + QString::fromStdString(profile.string()),
                             QStringLiteral("--no-first-run"),
                             QStringLiteral("--disable-component-update"),
                             QStringLiteral("--disable-sync"),
                             QStringLiteral("--no-proxy-server"),
                             QStringLiteral("--host-resolver-rules=MAP *.test 127.0.0.1")};
    if (::geteuid() == 0) arguments.prepend(QStringLiteral("--no-sandbox"));
    arguments << extraArguments_;
    if (allowPrivate_) {
      std::filesystem::create_directories(profile / "Default");
      // The policy installs the extension signed, under the id of the key that signed it.
      const std::string id = installed_ ? NORV_EXTENSION_CRX_ID : NORV_EXTENSION_ID;
      std::ofstream(profile / "Default" / "Preferences")
          << R"({"extensions":{"settings":{")" << id << R"(":{"incognito":true}}}})";
    }
    if (installed_) {
      // The policy's extension comes through the extension updater, which this switch stops.
      arguments.append(startUrl);
      return runInstalled(*installed_, "chromium", QString::fromLatin1(kProgram), arguments, environment(profile));
    }
    // The headless browser looks for host manifests in its profile.
    std::filesystem::create_directories(profile / "NativeMessagingHosts");
    std::filesystem::copy_file(std::filesystem::path(NORV_BROWSER_HOST_MANIFESTS) / "chromium" / kHostManifest,
                               profile / "NativeMessagingHosts" / kHostManifest);
    const QString extension = QStringLiteral(NORV_EXTENSION_DIR);
    arguments << QStringLiteral("--disable-background-networking") << QStringLiteral("--load-extension=") + extension
              << QStringLiteral("--disable-extensions-except=") + extension << startUrl;
    run(QString::fromLatin1(kProgram), arguments, environment(profile));
    return {};
  }

 private:
  static constexpr const char* kHostManifest = "com.brindlelabs.norv.browser.json";
  std::optional<Installed> installed_;
  QStringList extraArguments_;
  bool allowPrivate_ = false;
};

}  // namespace norv::test
