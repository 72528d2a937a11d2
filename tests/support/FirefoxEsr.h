#pragma once

// Debian's Firefox ESR, headless, in a new profile: either with the Norv add-on in the profile
// (unsigned: the test profile alone switches signatures off) and the host's manifest under the
// test's HOME, or with only what the package installs, and the browser's own add-on settings.
// See TestBrowser.h.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/TestBrowser.h"

namespace norv::test {

class FirefoxEsr final : public TestBrowser {
 public:
  static constexpr const char* kProgram = "/usr/bin/firefox-esr";
  // Test hosts Firefox resolves to the loopback address (it has no wildcard mapping).
  static constexpr const char* kTestHosts =
      "allowed.test,news.allowed.test,blocked.test,other.test,site-0.test,www.site-1299.test,site-2599.test,"
      "ok.site-7.test";
  explicit FirefoxEsr(platform::ExtensionBrowserControl& app) : TestBrowser(app) {}
  // The extension and the host only where the package puts them (/usr/share/mozilla/extensions,
  // /usr/lib/mozilla/native-messaging-hosts), laid over the system's folders.
  FirefoxEsr(platform::ExtensionBrowserControl& app, Installed installed)
      : TestBrowser(app), installed_(std::move(installed)) {}
  std::string name() const override { return "firefox-esr"; }

 protected:
  std::string launch(const QString& startUrl) override {
    if (!std::filesystem::exists(kProgram)) return std::string("Firefox ESR is not installed (") + kProgram + ")";
    const auto profile = makeTempDir("firefox-profile");
    QProcessEnvironment env = environment(profile);
    env.insert(QStringLiteral("MOZ_CRASHREPORTER_DISABLE"), QStringLiteral("1"));
    const QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--no-remote"),
                                   QStringLiteral("--profile"), QString::fromStdString(profile.string()), startUrl};
    if (installed_) {
      std::ofstream(profile / "user.js") << offTheNetwork();
      return runInstalled(*installed_, "firefox-esr", QString::fromLatin1(kProgram), arguments, env);
    }
    std::filesystem::create_directories(profile / "extensions");
    std::filesystem::copy_file(NORV_EXTENSION_XPI, profile / "extensions" / "tabs@norv.brindlelabs.com.xpi");
    const auto hosts = homeDir() / ".mozilla" / "native-messaging-hosts";
    std::filesystem::create_directories(hosts);
    std::filesystem::copy_file(std::filesystem::path(NORV_BROWSER_HOST_MANIFESTS) / "firefox" / kHostManifest,
                               hosts / kHostManifest, std::filesystem::copy_options::overwrite_existing);
    std::ofstream(profile / "user.js") << unsignedInProfile() << offTheNetwork();
    run(QString::fromLatin1(kProgram), arguments, env);
    return {};
  }

 private:
  static constexpr const char* kHostManifest = "com.brindlelabs.norv.browser.json";
  std::optional<Installed> installed_;

  static std::string pref(const char* name, const std::string& value) {
    return std::string("user_pref(\"") + name + "\", " + value + ");\n";
  }

  // The add-on, unsigned, enabled from the profile without asking.
  static std::string unsignedInProfile() {
    return pref("xpinstall.signatures.required", "false") + pref("extensions.autoDisableScopes", "0") +
           pref("extensions.enabledScopes", "15");
  }

  static std::string offTheNetwork() {
    std::string text;
    // Off the network: no updates, reports, safe browsing, portal checks or remote settings.
    for (const char* off :
         {"app.update.auto", "extensions.update.enabled", "datareporting.policy.dataSubmissionEnabled",
          "datareporting.healthreport.uploadEnabled", "toolkit.telemetry.enabled", "app.normandy.enabled",
          "browser.safebrowsing.malware.enabled", "browser.safebrowsing.phishing.enabled",
          "browser.safebrowsing.downloads.enabled", "network.captive-portal-service.enabled",
          "network.connectivity-service.enabled", "extensions.blocklist.enabled", "browser.search.update",
          "extensions.getAddons.cache.enabled", "media.gmp-manager.updateEnabled", "network.prefetch-next",
          "browser.shell.checkDefaultBrowser", "browser.aboutwelcome.enabled", "browser.newtabpage.enabled"})
      text += pref(off, "false");
    text += pref("network.dns.disablePrefetch", "true");
    text += pref("network.proxy.type", "0");
    text += pref("services.settings.server", "\"http://127.0.0.1:1/\"");
    text += pref("network.dns.localDomains", std::string("\"") + kTestHosts + "\"");
    return text;
  }
};

}  // namespace norv::test
