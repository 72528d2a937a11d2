#pragma once

// A real browser for tests: Debian's Chromium, headless, with a debugging port on
// loopback, a profile of its own, no buses of the machine's, and every *.test host
// resolved to 127.0.0.1 (so a LoopbackHttpServer serves any test site). Read and
// steered through the app's DevTools form. Header-only; needs Qt6::Test.
//
//   HeadlessChromium chromium(clock);
//   if (auto why = chromium.start(url, "allowed.test"); !why.empty()) GTEST_SKIP() << why;
//   chromium.frontUrl();

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/Clock.h"
#include "platform/linux/DevToolsBrowserControl.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

namespace norv::test {

inline std::uint16_t freeLoopbackPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// One pass of the control's front tabs, waited for on the event loop.
inline std::vector<platform::BrowserTab> listFrontTabsOnce(platform::DevToolsBrowserControl& control) {
  std::optional<std::vector<platform::BrowserTab>> answer;
  control.frontTabs([&](std::vector<platform::BrowserTab> tabs) { answer = std::move(tabs); });
  norv::test::eventuallyProcessingEvents([&] { return answer.has_value(); }, std::chrono::milliseconds(10000));
  return answer.value_or(std::vector<platform::BrowserTab>{});
}

class HeadlessChromium {
 public:
  static constexpr const char* kProgram = "/usr/bin/chromium";

  // The control's timeouts run on `timers`.
  explicit HeadlessChromium(core::ITimerFactory& timers) : timers_(timers) {}
  ~HeadlessChromium() {
    control_.reset();
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(10000)) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  HeadlessChromium(const HeadlessChromium&) = delete;
  HeadlessChromium& operator=(const HeadlessChromium&) = delete;

  // Opens `startUrl` and waits until the front tab's address holds `expectedInUrl`.
  // Empty on success, else why the browser is not usable here (for a skip message).
  std::string start(const QString& startUrl, const std::string& expectedInUrl) {
    debugPort_ = freeLoopbackPort();
    const QString profile = QString::fromStdString(makeTempDir("chromium-profile").string());
    process_.setProgram(QString::fromLatin1(kProgram));
    process_.setArguments(
        {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
         QStringLiteral("--remote-debugging-port=%1").arg(debugPort_), QStringLiteral("--user-data-dir=") + profile,
         QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
         QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
         QStringLiteral("--no-proxy-server"), QStringLiteral("--host-resolver-rules=MAP *.test 127.0.0.1"), startUrl});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString noBus = QStringLiteral("unix:path=") + profile + QStringLiteral("/no-bus");
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), noBus);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), noBus);
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start();
    if (!process_.waitForStarted(10000))
      return std::string("Chromium cannot start here (") + kProgram + "): " + process_.errorString().toStdString();
    control_ = std::make_unique<platform::DevToolsBrowserControl>(
        timers_, platform::DevToolsBrowserControl::Config{
                     {debugPort_}, std::chrono::milliseconds(800), std::chrono::milliseconds(2000)});
    const bool ready = norv::test::eventuallyProcessingEvents(
        [&] {
          if (process_.state() != QProcess::Running) return true;
          return frontUrl().find(expectedInUrl) != std::string::npos;
        },
        std::chrono::milliseconds(30000));
    if (!ready || process_.state() != QProcess::Running)
      return "Chromium started but never opened its debugging port " + std::to_string(debugPort_);
    return {};
  }

  platform::DevToolsBrowserControl& control() { return *control_; }
  std::uint16_t debugPort() const { return debugPort_; }

  // The address of the front tab, empty when none answered.
  std::string frontUrl() {
    const auto tabs = listFrontTabsOnce(*control_);
    return tabs.empty() ? std::string() : tabs[0].url;
  }

  // Opens a new tab in front; empty on success, else the failure.
  std::string openTab(const QString& url) {
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/json/new?%2").arg(debugPort_).arg(url)));
    QNetworkReply* reply = network.put(request, QByteArray());
    if (!norv::test::eventuallyProcessingEvents([&] { return reply->isFinished(); }, std::chrono::milliseconds(10000)))
      return "no answer to /json/new";
    const std::string error = reply->error() == QNetworkReply::NoError ? "" : reply->errorString().toStdString();
    reply->deleteLater();
    return error;
  }

 private:
  core::ITimerFactory& timers_;
  QProcess process_;
  std::uint16_t debugPort_ = 0;
  std::unique_ptr<platform::DevToolsBrowserControl> control_;
};

}  // namespace norv::test
