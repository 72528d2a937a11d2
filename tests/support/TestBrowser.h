#pragma once

// A real browser with the Norv extension and the real native messaging host, reaching
// the app's side (an ExtensionBrowserControl the test owns, listening in the test's
// runtime folder). Each browser gets a new empty profile, no buses of the machine's,
// flags or preferences that keep it off the network, and every *.test host of the
// tests resolved to 127.0.0.1 (so a LoopbackHttpServer serves any test site).
// Header-only; link norv_test_browsers. Forms: HeadlessChromium.h, FirefoxEsr.h.

#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "linux/ExtensionBrowserControl.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

namespace norv::test {

// The front tabs the app's side holds now (it answers at once).
inline std::vector<ports::BrowserTab> frontTabsOf(ports::IBrowserControl& app) {
  std::vector<ports::BrowserTab> answer;
  app.frontTabs([&](std::vector<ports::BrowserTab> tabs) { answer = std::move(tabs); });
  return answer;
}

// Whether `url` is a blocking page: the app's own, or the extension's copy that a browser
// shows when it may not open a local file.
inline bool isBlockingPage(const std::string& url, const std::string& appPage) {
  if (url == appPage) return true;
  const bool extensionPage = url.starts_with("chrome-extension://") || url.starts_with("moz-extension://");
  return extensionPage && url.ends_with("/blocking-page.html");
}

class TestBrowser {
 public:
  // What the package installs, staged under `root` by a build installing to `prefix`.
  struct Installed {
    std::filesystem::path root;
    std::filesystem::path prefix;
  };

  explicit TestBrowser(linux::ExtensionBrowserControl& app) : app_(app) {}
  virtual ~TestBrowser() { stop(); }
  TestBrowser(const TestBrowser&) = delete;
  TestBrowser& operator=(const TestBrowser&) = delete;

  // Opens `startUrl` and waits until the app hears of a new browser whose front tab holds
  // `expectedInUrl` (when empty: until a new browser connects). Empty on success, else what
  // went wrong; cannotRunHere() then tells a browser this machine cannot run (a skip) from one
  // that ran and failed. A browser whose form says so (startsAgainWhenSilent) that ran but never
  // reported is started once more in the same profile, its first log kept beside the second's.
  std::string start(const QString& startUrl, const std::string& expectedInUrl) {
    const auto why = startOnce(startUrl, expectedInUrl);
    if (why.empty() || cannotRunHere_ || !startsAgainWhenSilent()) return why;
    stop();
    std::error_code ignored;
    std::filesystem::rename(logPath(), logPath("-first"), ignored);
    std::cerr << why << "; starting it once more in the same profile\n";
    const auto again = startOnce(startUrl, expectedInUrl);
    return again.empty() ? again : why + ", nor at a second start: " + again;
  }
  bool cannotRunHere() const { return cannotRunHere_; }
  // What the browser wrote to its standard error so far (Chromium with --enable-logging=stderr
  // writes its pages' console there, the refusals of their content security policy included).
  std::string log() const { return readFile(logPath()); }
  // Whether a line of the log names `text` and a content security policy: the page asked for
  // something, and the browser refused it before any request.
  bool refusedByPolicy(const std::string& text) const {
    std::istringstream lines(log());
    for (std::string line; std::getline(lines, line);)
      if (line.find(text) != std::string::npos && line.find("Content Security Policy") != std::string::npos)
        return true;
    return false;
  }

  virtual std::string name() const = 0;

 protected:
  // Whether a start that never reported is tried once more (see start()).
  virtual bool startsAgainWhenSilent() const { return false; }

  // Starts the process; empty, or why the browser cannot run here.
  virtual std::string launch(const QString& startUrl) = 0;

  // The environment of a test browser: the test's HOME and runtime folder (so its host finds the
  // test's socket), and no session or system bus.
  QProcessEnvironment environment(const std::filesystem::path& profile) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString noBus = QStringLiteral("unix:path=") + QString::fromStdString((profile / "no-bus").string());
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), noBus);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), noBus);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
  }

  void run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    process_.setProgram(program);
    process_.setArguments(arguments);
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QString::fromStdString(logPath().string()));
    process_.start();
  }

  // Runs the browser with the staged files laid over the system's folders the package writes to
  // (/etc/<etcFolder>, /usr and the prefix), read only, in a private mount namespace (root only).
  std::string runInstalled(const Installed& installed, const char* etcFolder, const QString& program,
                           const QStringList& arguments, const QProcessEnvironment& environment) {
    if (::geteuid() != 0) return "a private mount namespace needs root";
    // Root that cannot make one (in a chroot whose root is no mount point, say) has a broken
    // set-up, not a missing browser: a failure, where the browser would only end at start.
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/unshare"), {QStringLiteral("-m"), QStringLiteral("true")});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
      cannotRunHere_ = false;
      return "no private mount namespace for the installed files: " +
             probe.readAllStandardError().trimmed().toStdString();
    }
    static constexpr const char* kOverlay = R"(root=$1 prefix=$2 etc=$3; shift 3
folders="/etc/$etc /usr"
case $prefix in /usr | /usr/*) ;; *) folders="$folders $prefix" ;; esac
for folder in $folders; do
  [ -d "$root$folder" ] || continue
  mount -t overlay norv-test -o "lowerdir=$root$folder:$folder" "$folder"
done
exec "$@")";
    const QStringList overlay = {QStringLiteral("-m"),
                                 QStringLiteral("sh"),
                                 QStringLiteral("-ec"),
                                 QString::fromLatin1(kOverlay),
                                 QStringLiteral("sh"),
                                 QString::fromStdString(installed.root.string()),
                                 QString::fromStdString(installed.prefix.string()),
                                 QString::fromLatin1(etcFolder),
                                 program};
    run(QStringLiteral("/usr/bin/unshare"), overlay + arguments, environment);
    return {};
  }

  linux::ExtensionBrowserControl& app_;
  QProcess process_;
  bool cannotRunHere_ = false;

 private:
  std::string startOnce(const QString& startUrl, const std::string& expectedInUrl) {
    const auto before = frontTabsOf(app_).size();
    const auto connectedBefore = app_.connectedBrowsers();
    cannotRunHere_ = true;
    if (const auto why = launch(startUrl); !why.empty()) return why;
    if (!process_.waitForStarted(10000)) return name() + " cannot start here: " + process_.errorString().toStdString();
    const bool ready = eventuallyProcessingEvents(
        [&] {
          if (process_.state() != QProcess::Running) return true;
          if (expectedInUrl.empty()) return app_.connectedBrowsers() > connectedBefore;
          const auto tabs = frontTabsOf(app_);
          if (tabs.size() <= before) return false;
          for (const auto& tab : tabs)
            if (tab.url.find(expectedInUrl) != std::string::npos) return true;
          return false;
        },
        // A browser's first start on a machine loaded by other builds takes minutes, not seconds.
        std::chrono::milliseconds(180000));
    if (process_.state() != QProcess::Running)
      return name() + " ended at start (exit " + std::to_string(process_.exitCode()) + ")";
    cannotRunHere_ = false;
    if (!ready) return name() + " started, but its extension never reported " + expectedInUrl + " to the app";
    return {};
  }

  void stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(10000)) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }

  std::filesystem::path logPath(const char* suffix = "") const {
    return outputDir() / (name() + "-" + std::to_string(::getpid()) + suffix + ".log");
  }
};

}  // namespace norv::test
