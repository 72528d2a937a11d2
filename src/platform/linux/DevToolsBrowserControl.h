#pragma once

#include "core/time/Clock.h"
#include "platform/BrowserControl.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QWebSocket;

namespace norv::platform {

// Lists the debugging ports to try from text such as "9222, 9223"; nothing when
// the text holds no valid port.
std::vector<std::uint16_t> parseDebuggingPorts(std::string_view text);

// The front page of a /json/list answer, its address and a WebSocket address on
// `port` of the loopback host; nothing when the answer names no page or points
// its debugger anywhere else.
std::optional<BrowserTab> frontPageOf(std::string_view jsonList, std::uint16_t port);

// Linux form: Chromium-family browsers started with a remote debugging port, over
// the DevTools protocol on 127.0.0.1. The front tab is the first page /json/list
// names (the browser lists pages most recently used first); a redirect is
// Page.navigate over the page's WebSocket. Lives on the thread that creates it.
class DevToolsBrowserControl final : public QObject, public IBrowserControl {
  Q_OBJECT
 public:
  // Names the ports to try, comma separated; unset, no port is tried.
  static constexpr const char* kPortsVariable = "NORV_BROWSER_DEBUG_PORTS";

  struct Config {
    std::vector<std::uint16_t> ports;  // none: no browser is asked
    std::chrono::milliseconds listTimeout{800};
    std::chrono::milliseconds navigateTimeout{2000};
  };

  // The ports named by NORV_BROWSER_DEBUG_PORTS; none when it is unset or names no valid port.
  static std::vector<std::uint16_t> portsFromEnvironment();

  DevToolsBrowserControl(core::ITimerFactory& timers, Config config, QObject* parent = nullptr);
  ~DevToolsBrowserControl() override;

  void frontTabs(TabsCallback done) override;
  void navigate(const BrowserTab& tab, const std::string& url) override;

 private:
  struct Pass;
  void finishRequest(const std::shared_ptr<Pass>& pass, QNetworkReply* reply, std::uint16_t port);
  void noteUnreachable(std::uint16_t port, const QString& reason);

  core::ITimerFactory& timers_;
  Config config_;
  QNetworkAccessManager* network_;
  std::set<std::uint16_t> reportedUnreachable_;
  // One redirect per tab at a time; the timer ends one that hangs.
  std::map<std::string, std::pair<QWebSocket*, core::Timer>> navigations_;
};

}  // namespace norv::platform
