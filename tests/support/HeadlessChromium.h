#pragma once

// Debian's Chromium, headless. See TestBrowser.h.
//
//   norv::platform::ExtensionBrowserControl app(ExtensionBrowserControl::socketPathFromEnvironment());
//   app.listen();
//   HeadlessChromium chromium(app);
//   if (auto why = chromium.start(url, "allowed.test"); !why.empty()) GTEST_SKIP() << why;

#include <filesystem>
#include <optional>

#include "tests/support/TestBrowser.h"

namespace norv::test {

class HeadlessChromium final : public TestBrowser {
 public:
  static constexpr const char* kProgram = "/usr/bin/chromium";
  // What the package installs, staged under `root` by a build installing to `prefix`.
  struct Installed {
    std::filesystem::path root;
    std::filesystem::path prefix;
  };

  // The extension loaded unpacked from the build, the host's manifest in the profile.
  explicit HeadlessChromium(platform::ExtensionBrowserControl& app) : TestBrowser(app) {}
  // The extension and the host only where the package puts them for Chromium: the staged files
  // are laid over the system's folders in a private mount namespace (root only).
  HeadlessChromium(platform::ExtensionBrowserControl& app, Installed installed)
      : TestBrowser(app), installed_(std::move(installed)) {}
  std::string name() const override { return "chromium"; }

 protected:
  std::string launch(const QString& startUrl) override {
    if (!std::filesystem::exists(kProgram)) return std::string("Chromium is not installed (") + kProgram + ")";
    const auto profile = makeTempDir("chromium-profile");
    QStringList arguments = {QStringLiteral("--headless=new"),
                             QStringLiteral("--disable-gpu"),
                             QStringLiteral("--user-data-dir=") + QString::fromStdString(profile.string()),
                             QStringLiteral("--no-first-run"),
                             QStringLiteral("--disable-background-networking"),
                             QStringLiteral("--disable-component-update"),
                             QStringLiteral("--disable-sync"),
                             QStringLiteral("--no-proxy-server"),
                             QStringLiteral("--host-resolver-rules=MAP *.test 127.0.0.1")};
    if (::geteuid() == 0) arguments.prepend(QStringLiteral("--no-sandbox"));
    if (installed_) {
      if (::geteuid() != 0) return "a private mount namespace needs root";
      arguments.append(startUrl);
      const QStringList overlay = {QStringLiteral("-m"),
                                   QStringLiteral("sh"),
                                   QStringLiteral("-ec"),
                                   QString::fromLatin1(kOverlayInstalled),
                                   QStringLiteral("sh"),
                                   QString::fromStdString(installed_->root.string()),
                                   QString::fromStdString(installed_->prefix.string()),
                                   QString::fromLatin1(kProgram)};
      run(QStringLiteral("/usr/bin/unshare"), overlay + arguments, environment(profile));
      return {};
    }
    // The headless browser looks for host manifests in its profile.
    std::filesystem::create_directories(profile / "NativeMessagingHosts");
    std::filesystem::copy_file(std::filesystem::path(NORV_BROWSER_HOST_MANIFESTS) / "chromium" / kHostManifest,
                               profile / "NativeMessagingHosts" / kHostManifest);
    const QString extension = QStringLiteral(NORV_EXTENSION_DIR);
    arguments << QStringLiteral("--load-extension=") + extension
              << QStringLiteral("--disable-extensions-except=") + extension << startUrl;
    run(QString::fromLatin1(kProgram), arguments, environment(profile));
    return {};
  }

 private:
  static constexpr const char* kHostManifest = "com.brindlelabs.norv.browser.json";
  // $1 the staged root, $2 the prefix, then the browser's command: each folder the package
  // writes to is seen with the staged files over the system's own, read only.
  static constexpr const char* kOverlayInstalled = R"(root=$1 prefix=$2; shift 2
for folder in /usr/lib/chromium /etc/chromium "$prefix"; do
  mount -t overlay norv-test -o "lowerdir=$root$folder:$folder" "$folder"
done
exec "$@")";

  std::optional<Installed> installed_;
};

}  // namespace norv::test
