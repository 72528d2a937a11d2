/*
 * Reaches Chromium-family browsers over the DevTools protocol on the loopback host. frontTabs
 * sends one GET of /json/list to each configured port at once and stores each port's first page in
 * a shared Pass slot. It calls back when every reply has finished, and a timer aborts replies that
 * hang; aborted replies still finish and count. navigate opens a WebSocket to the tab's debugger
 * address and sends one Page.navigate. It keeps at most one socket per target in navigations_
 * until the reply with id 1, an error or the timeout ends it.
 */
#include "platform/linux/DevToolsBrowserControl.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QWebSocket>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>

#include "core/logging/Logging.h"

namespace norv::platform {

namespace {

constexpr const char* kLoopbackHost = "127.0.0.1";

// Only spaces and tabs are stripped, so " 9222 " parses but a piece ending in a line break is
// skipped by the check below.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<std::uint16_t> parseDebuggingPorts(std::string_view text) {
  std::vector<std::uint16_t> ports;
  while (!text.empty()) {
    const auto comma = text.find(',');
    const std::string_view piece = trimmed(text.substr(0, comma));
    // Each piece runs up to the next comma; after the last piece the text becomes empty, which
    // ends the loop.
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // Rejects partial numbers, zero and anything above 65535. For example, "9222, 0, x, 70000,
    // 9222" yields only {9222}: the repeat is dropped below and first-seen order is kept.
    if (ec != std::errc() || end != piece.data() + piece.size() || value == 0 || value > 65535) continue;
    const auto port = static_cast<std::uint16_t>(value);
    if (std::find(ports.begin(), ports.end(), port) == ports.end()) ports.push_back(port);
  }
  return ports;
}

std::optional<BrowserTab> frontPageOf(std::string_view jsonList, std::uint16_t port) {
  // Parsing without exceptions turns malformed JSON into a discarded value, which is not an array,
  // so nothing is returned.
  const auto list = nlohmann::json::parse(jsonList, nullptr, false);
  if (!list.is_array()) return std::nullopt;
  for (const auto& entry : list) {
    // Only entries of type page count, and the first such entry decides the result whether or not
    // it passes the checks below.
    if (!entry.is_object() || entry.value("type", std::string()) != "page") continue;
    const auto url = entry.find("url");
    const auto debugger = entry.find("webSocketDebuggerUrl");
    // A page another client is already debugging has no debugger address: leave it.
    if (url == entry.end() || !url->is_string() || debugger == entry.end() || !debugger->is_string())
      return std::nullopt;
    // Only ever talk to the loopback port that was asked: the answer must not send
    // us (and the page's address) to another host or port.
    const QUrl socketUrl(QString::fromStdString(debugger->get<std::string>()));
    const QString host = socketUrl.host();
    if (socketUrl.scheme() != QLatin1String("ws") || socketUrl.port() != port ||
        (host != QLatin1String(kLoopbackHost) && host != QLatin1String("localhost")) ||
        !socketUrl.path().startsWith(QLatin1String("/devtools/page/")))
      return std::nullopt;
    const std::string target =
        "ws://" + std::string(kLoopbackHost) + ":" + std::to_string(port) + socketUrl.path().toStdString();
    return BrowserTab{std::string(kLoopbackHost) + ":" + std::to_string(port), url->get<std::string>(), target};
  }
  return std::nullopt;
}

std::vector<std::uint16_t> DevToolsBrowserControl::portsFromEnvironment() {
  // The variable is read on each call; unset, the list is empty and frontTabs answers at once with
  // no tabs.
  const char* text = std::getenv(kPortsVariable);
  return text ? parseDebuggingPorts(text) : std::vector<std::uint16_t>{};
}

struct DevToolsBrowserControl::Pass {
  TabsCallback done;
  std::vector<std::optional<BrowserTab>> tabs;  // one slot per port, in port order
  // Replies still to finish; the one that brings this to zero hands out the tabs.
  std::size_t pending = 0;
  // QPointer lets the timeout skip replies already deleted after finishing.
  std::vector<QPointer<QNetworkReply>> replies;
  // Kept in the Pass so it lives as long as the pass; cancelled when the last reply finishes.
  core::Timer timeout;
};

DevToolsBrowserControl::DevToolsBrowserControl(core::ITimerFactory& timers, Config config, QObject* parent)
    : QObject(parent), timers_(timers), config_(std::move(config)), network_(new QNetworkAccessManager(this)) {
  // Loopback only: a proxy from the environment must never see these requests.
  network_->setProxy(QNetworkProxy::NoProxy);
}

// Each in-flight socket is disconnected from this before the abort, so no finish lambda runs and
// touches navigations_ while the object is being destroyed.
DevToolsBrowserControl::~DevToolsBrowserControl() {
  for (auto& [target, navigation] : navigations_) {
    navigation.first->disconnect(this);
    navigation.first->abort();
    navigation.first->deleteLater();
  }
}

void DevToolsBrowserControl::frontTabs(TabsCallback done) {
  auto pass = std::make_shared<Pass>();
  pass->done = std::move(done);
  pass->tabs.resize(config_.ports.size());
  pass->pending = config_.ports.size();
  // With no ports the callback runs at once, before returning, with no tabs.
  if (pass->pending == 0) {
    pass->done({});
    return;
  }
  for (std::size_t i = 0; i < config_.ports.size(); ++i) {
    const std::uint16_t port = config_.ports[i];
    QNetworkRequest request(QUrl(QStringLiteral("http://%1:%2/json/list").arg(QLatin1String(kLoopbackHost)).arg(port)));
    QNetworkReply* reply = network_->get(request);
    pass->replies.emplace_back(reply);
    // The lambda holds the Pass by shared pointer, which keeps it alive until every reply has
    // finished.
    connect(reply, &QNetworkReply::finished, this, [this, pass, reply, port, i] {
      // deleteLater, not delete, because the reply is still emitting finished.
      reply->deleteLater();
      if (reply->error() == QNetworkReply::NoError) {
        // A port that answers again is forgotten, so a later failure is logged once more.
        reportedUnreachable_.erase(port);
        pass->tabs[i] = frontPageOf(reply->readAll().toStdString(), port);
      } else {
        noteUnreachable(port, reply->errorString());
      }
      // Reached on success, error and abort alike, so each reply counts down once.
      finishRequest(pass, reply, port);
    });
  }
  // A port held by something that never answers must not stall the pass.
  pass->timeout = timers_.singleShot(config_.listTimeout, [pass] {
    // Aborting makes each running reply emit finished with an error, which still counts it down
    // and notes the port as unreachable.
    for (const auto& reply : pass->replies)
      if (reply && reply->isRunning()) reply->abort();
  });
}

void DevToolsBrowserControl::finishRequest(const std::shared_ptr<Pass>& pass, QNetworkReply*, std::uint16_t) {
  // Only the last reply goes on; cancelling the timeout keeps it from aborting replies after the
  // pass is over.
  if (--pass->pending != 0) return;
  pass->timeout.cancel();
  std::vector<BrowserTab> tabs;
  // Ports without a usable page leave an empty slot and are skipped, so the tabs keep port order.
  for (auto& tab : pass->tabs)
    if (tab) tabs.push_back(std::move(*tab));
  // done is moved out of the Pass before the call, so the Pass no longer holds the callback.
  auto done = std::move(pass->done);
  done(std::move(tabs));
}

void DevToolsBrowserControl::noteUnreachable(std::uint16_t port, const QString& reason) {
  // Most users run no browser with a debugging port: say so once, not every second.
  if (!reportedUnreachable_.insert(port).second) return;
  qCInfo(lcNorvApp).noquote() << QStringLiteral(
                                     "No browser answers on debugging port %1 (%2); its tabs cannot be blocked.")
                                     .arg(port)
                                     .arg(reason);
}

void DevToolsBrowserControl::navigate(const BrowserTab& tab, const std::string& url) {
  const QUrl socketUrl(QString::fromStdString(tab.target));
  if (socketUrl.scheme() != QLatin1String("ws") || socketUrl.host() != QLatin1String(kLoopbackHost)) return;
  if (navigations_.contains(tab.target)) return;  // the redirect sent a moment ago is still on its way

  // Parented to this, so a socket still open is deleted with the control.
  auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  socket->setProxy(QNetworkProxy::NoProxy);
  const std::string key = tab.target;
  // finish can be reached from the reply, an error or the timeout. The lookup makes every call
  // after the first, or one for a socket since replaced, do nothing.
  auto finish = [this, key, socket] {
    auto found = navigations_.find(key);
    if (found == navigations_.end() || found->second.first != socket) return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    navigations_.erase(found);  // also cancels the timeout, which may be the caller
  };
  // Dumps as {"id":1,"method":"Page.navigate","params":{"url":...}}, sent once the socket
  // connects.
  const std::string command = nlohmann::json{{"id", 1}, {"method", "Page.navigate"}, {"params", {{"url", url}}}}.dump();
  connect(socket, &QWebSocket::connected, this,
          [socket, command] { socket->sendTextMessage(QString::fromStdString(command)); });
  connect(socket, &QWebSocket::textMessageReceived, this, [finish](const QString& text) {
    const auto reply = nlohmann::json::parse(text.toStdString(), nullptr, false);
    // Any message with id 1 is taken as the answer to the command, success or not; other messages
    // are ignored.
    if (reply.is_object() && reply.value("id", 0) == 1) finish();
  });
  connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
          [finish, socket, browser = tab.browser] {
            qCWarning(lcNorvApp).noquote() << QStringLiteral("Could not redirect a tab of the browser at %1: %2")
                                                  .arg(QString::fromStdString(browser), socket->errorString());
            finish();
          });
  // Recorded before open, so an error raised during open already finds the entry to end.
  navigations_.emplace(key, std::make_pair(socket, timers_.singleShot(config_.navigateTimeout, finish)));
  socket->open(socketUrl);
}

}  // namespace norv::platform
