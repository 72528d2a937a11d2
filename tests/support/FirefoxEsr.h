#pragma once

// Debian's Firefox ESR, headless, in a new profile: either with the Norv add-on in the profile
// (unsigned: the test profile alone switches signatures off) and the host's manifest under the
// test's HOME, or with only what the package installs, and the browser's own add-on settings;
// with what the package installs also in a profile the test keeps and runs before (runOnce).
// See TestBrowser.h.

#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/TestBrowser.h"

namespace norv::test {

class FirefoxEsr final : public TestBrowser {
 public:
  static constexpr const char* kProgram = "/usr/bin/firefox-esr";
  // Test hosts Firefox resolves to the loopback address (it has no wildcard mapping).
  static constexpr const char* kTestHosts =
      "allowed.test,news.allowed.test,blocked.test,other.test,site-0.test,www.site-1299.test,site-2599.test,"
      "ok.site-7.test,host1.test,host2.test,host3.test,host4.test,host5.test,host6.test,host7.test,host8.test";
  explicit FirefoxEsr(linux::ExtensionBrowserControl& app) : TestBrowser(app) {}
  // The extension and the host only where the package puts them (/usr/share/mozilla/extensions,
  // /usr/lib/mozilla/native-messaging-hosts), laid over the system's folders.
  FirefoxEsr(linux::ExtensionBrowserControl& app, Installed installed)
      : TestBrowser(app), installed_(std::move(installed)) {}
  // The same, in `profile`, which the test keeps from one start to the next.
  FirefoxEsr(linux::ExtensionBrowserControl& app, Installed installed, std::filesystem::path profile)
      : TestBrowser(app), installed_(std::move(installed)), profile_(std::move(profile)) {}
  std::string name() const override { return "firefox-esr"; }

  // One start and quit in the profile, as a user's before a test: Firefox ESR opens a blank page,
  // with only what the package installs when `withNorv` (else nothing of Norv's), runs until it
  // has written its add-ons (Norv among them when `withNorv`), and ends. Empty, or what went wrong.
  std::string runOnce(bool withNorv) {
    if (!std::filesystem::exists(kProgram)) return std::string("Firefox ESR is not installed (") + kProgram + ")";
    const auto profile = profileFolder();
    std::ofstream(profile / "user.js") << offTheNetwork();
    QProcessEnvironment env = environment(profile);
    env.insert(QStringLiteral("MOZ_CRASHREPORTER_DISABLE"), QStringLiteral("1"));
    const QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--no-remote"),
                                   QStringLiteral("--profile"), QString::fromStdString(profile.string()),
                                   QStringLiteral("about:blank")};
    const auto since = std::filesystem::file_time_type::clock::now();
    if (withNorv && installed_) {
      if (const auto why = runInstalled(*installed_, "firefox-esr", QString::fromLatin1(kProgram), arguments, env);
          !why.empty())
        return why;
    } else {
      run(QString::fromLatin1(kProgram), arguments, env);
    }
    if (!process_.waitForStarted(10000))
      return "Firefox ESR cannot start here: " + process_.errorString().toStdString();
    // The add-ons it found at this start: its add-on database, and the list of add-ons the next
    // start runs before it looks for new ones. Firefox writes the two apart, and the test's end of
    // Firefox is abrupt: a list written before Norv was found would keep Norv from the next start.
    const auto written = [&] {
      std::error_code error;
      const auto saved = std::filesystem::last_write_time(profile / "addonStartup.json.lz4", error);
      if (error || saved < since) return false;
      if (!withNorv) return readFile(profile / "extensions.json").find("\"addons\"") != std::string::npos;
      return readFile(profile / "extensions.json").find(kGeckoId) != std::string::npos &&
             runsAtStart(readFile(profile / "addonStartup.json.lz4"));
    };
    eventuallyProcessingEvents([&] { return process_.state() != QProcess::Running || written(); },
                               std::chrono::milliseconds(180000));
    const bool done = written();
    process_.terminate();
    if (!process_.waitForFinished(60000)) {
      process_.kill();
      process_.waitForFinished(10000);
    }
    return done ? std::string() : "Firefox ESR never wrote its add-ons to the profile";
  }

 protected:
  // Once in many runs on a loaded machine, the first start of a new profile with the add-on laid
  // in it never reported (cause not found); what the package installs gets no second try.
  bool startsAgainWhenSilent() const override { return !installed_; }

  std::string launch(const QString& startUrl) override {
    if (!std::filesystem::exists(kProgram)) return std::string("Firefox ESR is not installed (") + kProgram + ")";
    const auto profile = profileFolder();
    QProcessEnvironment env = environment(profile);
    env.insert(QStringLiteral("MOZ_CRASHREPORTER_DISABLE"), QStringLiteral("1"));
    const QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--no-remote"),
                                   QStringLiteral("--profile"), QString::fromStdString(profile.string()), startUrl};
    if (installed_) {
      std::ofstream(profile / "user.js") << offTheNetwork();
      return runInstalled(*installed_, "firefox-esr", QString::fromLatin1(kProgram), arguments, env);
    }
    std::filesystem::create_directories(profile / "extensions");
    std::filesystem::copy_file(NORV_EXTENSION_XPI, profile / "extensions" / (std::string(kGeckoId) + ".xpi"),
                               std::filesystem::copy_options::skip_existing);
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
  static constexpr const char* kGeckoId = "tabs@norv.brindlelabs.com";
  std::optional<Installed> installed_;
  std::filesystem::path profile_;

  std::filesystem::path profileFolder() {
    if (profile_.empty()) profile_ = makeTempDir("firefox-profile");
    return profile_;
  }

  // Whether Firefox's start-up list (JSON in its "mozLz40" frame: a size and one LZ4 block) has
  // Norv's add-on enabled in the system folder.
  static bool runsAtStart(const std::string& file) {
    static constexpr std::string_view kMagic{"mozLz40\0", 8};
    if (file.size() < 12 || file.compare(0, kMagic.size(), kMagic) != 0) return false;
    std::string text;
    std::size_t at = 12;
    // A length of 15 goes on in the next bytes, for as long as they are 255.
    const auto length = [&](std::size_t n) {
      if (n == 15)
        for (unsigned char more = 255; more == 255 && at < file.size(); n += more) more = file[at++];
      return n;
    };
    while (at < file.size()) {
      const auto token = static_cast<unsigned char>(file[at++]);
      const std::size_t literals = length(token >> 4);
      if (at + literals > file.size()) return false;
      text.append(file, at, literals);
      at += literals;
      if (at + 2 > file.size()) break;
      const std::size_t back = static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8;
      at += 2;
      if (back == 0 || back > text.size()) return false;
      const std::size_t match = length(token & 15u) + 4;
      for (std::size_t i = 0; i < match; ++i) text.push_back(text[text.size() - back]);
    }
    const auto state = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    return state.value(QStringLiteral("app-system-share"))
        .toObject()
        .value(QStringLiteral("addons"))
        .toObject()
        .value(QLatin1String(kGeckoId))
        .toObject()
        .value(QStringLiteral("enabled"))
        .toBool();
  }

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
