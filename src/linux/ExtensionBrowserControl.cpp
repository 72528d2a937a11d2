#include "linux/ExtensionBrowserControl.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

#include "browser/relay/RelayProtocol.h"
#include "core/logging/LogText.h"
#include "core/logging/Logging.h"

namespace norv::linux {

struct ExtensionBrowserControl::Browser {
  std::uint64_t id = 0;
  QLocalSocket* socket = nullptr;
  browser::LineDecoder lines;
  std::string name = "browser";
  // The host's process, as the socket names it.
  pid_t process = 0;
  std::uint64_t lastHeard = 0;
  bool introduced = false;
  bool hasTab = false;
  std::int64_t tab = 0;
  std::string url;
  bool saidOddMessage = false;
  // How many entries of the set in force this browser could not take, once it says.
  std::optional<std::uint64_t> missed;
};

namespace {

// The process at the other end of a connected Unix socket, as it was when it connected; 0 unknown.
pid_t peerProcess(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials) return 0;
  return credentials.pid;
}

// A tab's target: the browser's connection and the extension's tab id, "7:1555070332".
std::string targetOf(std::uint64_t browser, std::int64_t tab) {
  return std::to_string(browser) + ":" + std::to_string(tab);
}

bool parseTarget(const std::string& target, std::uint64_t& browser, std::int64_t& tab) {
  const auto colon = target.find(':');
  if (colon == std::string::npos) return false;
  const char* end = target.data() + target.size();
  const auto first = std::from_chars(target.data(), target.data() + colon, browser);
  const auto second = std::from_chars(target.data() + colon + 1, end, tab);
  return first.ec == std::errc() && first.ptr == target.data() + colon && second.ec == std::errc() && second.ptr == end;
}

// A peer's text as the log shows it: control characters escaped, so no line can be forged.
QString printable(const std::string& text) { return QString::fromStdString(core::escapedForLog(text)); }

}  // namespace

std::filesystem::path ExtensionBrowserControl::socketPathFromEnvironment() {
  return browser::relaySocketPathFromEnvironment();
}

ExtensionBrowserControl::ExtensionBrowserControl(std::filesystem::path socketPath, QObject* parent)
    : QObject(parent),
      socketPath_(std::move(socketPath)),
      browsers_(std::make_unique<Browsers>()),
      // Nothing blocked until told: a browser that kept rules from an earlier run drops them.
      blockedLines_(browser::encodeBlockedSet(0, blocked_)) {
  for (const auto& line : blockedLines_) blockedBytes_ += line.size() + 1;
}

ExtensionBrowserControl::~ExtensionBrowserControl() {
  for (auto& browser : *browsers_) {
    browser.socket->disconnect(this);
    browser.socket->abort();
    delete browser.socket;
  }
  if (server_) {
    server_->close();
    ::unlink(socketPath_.c_str());
  }
}

bool ExtensionBrowserControl::listen() {
  if (server_) return true;
  if (socketPath_.empty()) {
    qCWarning(lcNorvApp) << "No runtime folder (XDG_RUNTIME_DIR): browser tabs cannot be read or redirected.";
    return false;
  }
  // A socket left by an earlier run goes; anything else at that path stays and is reported.
  struct stat existing {};
  if (::lstat(socketPath_.c_str(), &existing) == 0) {
    if (!S_ISSOCK(existing.st_mode)) {
      qCWarning(lcNorvApp).noquote() << "Cannot listen for browsers:" << QString::fromStdString(socketPath_.string())
                                     << "is not a socket.";
      return false;
    }
    ::unlink(socketPath_.c_str());
  }
  auto* server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(QString::fromStdString(socketPath_.string()))) {
    qCWarning(lcNorvApp).noquote() << "Cannot listen for browsers on" << QString::fromStdString(socketPath_.string())
                                   << ":" << server->errorString();
    delete server;
    return false;
  }
  server_ = server;
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) admit(socket);
  });
  return true;
}

void ExtensionBrowserControl::admit(QLocalSocket* socket) {
  socket->setParent(nullptr);
  const auto uid = browser::peerUid(static_cast<int>(socket->socketDescriptor()));
  if (!uid || *uid != ::geteuid()) {
    qCWarning(lcNorvApp) << "Refused a browser connection from another user.";
    socket->abort();
    socket->deleteLater();
    return;
  }
  makeRoom();
  Browser browser;
  browser.id = nextId_++;
  browser.socket = socket;
  browser.process = peerProcess(static_cast<int>(socket->socketDescriptor()));
  browser.lastHeard = ++activity_;
  browsers_->push_back(std::move(browser));
  saidNoneConnected_ = false;
  connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
  connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket, nullptr); });
  if (socket->bytesAvailable() > 0) readFrom(socket);
}

void ExtensionBrowserControl::makeRoom() {
  // Connections that never say anything must not keep a real browser out.
  while (browsers_->size() >= kMaxBrowsers) {
    const auto idlest = std::min_element(browsers_->begin(), browsers_->end(),
                                         [](const Browser& a, const Browser& b) { return a.lastHeard < b.lastHeard; });
    drop(idlest->socket, "made room for a new browser; it had been the idlest");
  }
}

ExtensionBrowserControl::Browsers::iterator ExtensionBrowserControl::find(QLocalSocket* socket) {
  for (auto it = browsers_->begin(); it != browsers_->end(); ++it)
    if (it->socket == socket) return it;
  return browsers_->end();
}

void ExtensionBrowserControl::readFrom(QLocalSocket* socket) {
  const auto it = find(socket);
  if (it == browsers_->end()) return;
  const QByteArray bytes = socket->readAll();
  it->lines.feed({bytes.constData(), static_cast<std::size_t>(bytes.size())});
  std::string line;
  for (;;) {
    const auto status = it->lines.next(line);
    if (status == browser::LineDecoder::Status::needMore) break;
    if (status == browser::LineDecoder::Status::tooLong) {
      drop(socket, "sent a message over the limit");
      return;
    }
    const auto message = browser::parseBrowserMessage(line);
    if (!message) {
      if (!std::exchange(it->saidOddMessage, true))
        qCWarning(lcNorvApp) << "Ignored a message from a browser's extension that is not one of ours.";
      continue;
    }
    it->lastHeard = ++activity_;
    if (message->kind == browser::BrowserMessage::Kind::hello) {
      it->name = message->browser.empty() ? "browser" : message->browser;
      // The extension says hello again once it knows its access to private windows.
      if (!std::exchange(it->introduced, true)) {
        qCInfo(lcNorvApp).noquote() << "Browser connected through the Norv extension:" << printable(it->name);
        // Before anything else: the browser blocks the set itself from now on.
        sendBlockedSet(socket);
        if (find(socket) == browsers_->end()) return;
      }
      const bool privateWindows = message->privateWindows.value_or(true);
      browserObservers_.notify(ports::ConnectedBrowser{it->name, privateWindows});
    } else if (message->kind == browser::BrowserMessage::Kind::applied) {
      // A report on a set since replaced tells nothing of the one in force.
      if (message->set != blockedSetId_ || it->missed == message->missed) continue;
      if (message->missed > 0)
        qCWarning(lcNorvApp).noquote() << "The browser" << printable(it->name) << "could not block" << message->missed
                                       << "entries before a request";
      it->missed = message->missed;
      unappliedObservers_.notify();
    } else {
      it->hasTab = message->hasTab;
      it->tab = message->tab;
      it->url = message->url;
      if (it->hasTab) tabObservers_.notify(ports::BrowserTab{it->name, it->url, targetOf(it->id, it->tab)});
    }
    // An observer may have dropped this browser (a redirect it could not take).
    if (find(socket) == browsers_->end()) return;
  }
}

void ExtensionBrowserControl::drop(QLocalSocket* socket, const char* why) {
  const auto it = find(socket);
  if (it == browsers_->end()) return;
  if (why)
    qCWarning(lcNorvApp).noquote() << "Dropped the browser" << printable(it->name) << ":" << why;
  else
    qCInfo(lcNorvApp).noquote() << "Browser disconnected:" << printable(it->name);
  const bool told = it->missed.has_value();
  browsers_->erase(it);
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
  if (told) unappliedObservers_.notify();
}

void ExtensionBrowserControl::send(Browser& browser, const std::string& line) {
  // A browser that stops reading gets no unbounded queue: it goes, and its host connects again. A
  // long blocked set may wait whole, and what follows it too.
  if (static_cast<std::size_t>(browser.socket->bytesToWrite()) + line.size() + 1 > kMaxQueuedBytes + blockedBytes_)
    return drop(browser.socket, "it stopped reading");
  browser.socket->write(line.data(), static_cast<qint64>(line.size()));
  browser.socket->write("\n", 1);
}

void ExtensionBrowserControl::refreshBrowsers() {
  const std::string report = browser::encode(browser::AppMessage{browser::AppMessage::Kind::report, 0, {}});
  std::vector<QLocalSocket*> sockets;
  for (const auto& browser : *browsers_) sockets.push_back(browser.socket);
  // Sending may drop a browser: go by socket, never by an iterator that may be gone.
  for (QLocalSocket* socket : sockets)
    if (const auto it = find(socket); it != browsers_->end()) send(*it, report);
}

void ExtensionBrowserControl::frontTabs(TabsCallback done) {
  if (browsers_->empty() && !std::exchange(saidNoneConnected_, true))
    qCInfo(lcNorvApp) << "No browser is connected through the Norv extension: no tab is read or redirected.";
  std::vector<ports::BrowserTab> tabs;
  for (const auto& browser : *browsers_)
    if (browser.hasTab) tabs.push_back({browser.name, browser.url, targetOf(browser.id, browser.tab)});
  done(std::move(tabs));
}

void ExtensionBrowserControl::navigate(const ports::BrowserTab& tab, const std::string& url) {
  std::uint64_t id = 0;
  std::int64_t tabId = 0;
  if (!parseTarget(tab.target, id, tabId)) return;
  if (url.empty() || url.size() > browser::kMaxUrlBytes) {
    qCWarning(lcNorvApp) << "Not redirecting a tab: the address is empty or too long.";
    return;
  }
  for (auto& browser : *browsers_)
    if (browser.id == id)
      return send(browser, browser::encode(browser::AppMessage{browser::AppMessage::Kind::navigate, tabId, url}));
  // The browser went away since it reported the tab: nothing to redirect.
}

core::Subscription ExtensionBrowserControl::observeFrontTabs(TabObserver observer) {
  return tabObservers_.add(std::move(observer));
}

void ExtensionBrowserControl::setBlockedSet(const browser::BlockedSet& set) {
  if (set == blocked_) return;
  blocked_ = set;
  std::vector<std::string> leftOut;
  blockedLines_ = browser::encodeBlockedSet(++blockedSetId_, blocked_, &leftOut);
  blockedBytes_ = 0;
  for (const auto& line : blockedLines_) blockedBytes_ += line.size() + 1;
  leftOut_ = leftOut.size();
  // Only what no message can carry; the tab reports still catch such an address.
  for (const auto& entry : leftOut)
    qCWarning(lcNorvApp).noquote() << "Left out of what the browsers block before a request, too long to send:"
                                   << printable(entry.substr(0, 80)) << "(" << entry.size() << "bytes)";
  std::vector<QLocalSocket*> sockets;
  bool told = false;
  for (auto& browser : *browsers_) {
    told = told || browser.missed.has_value();
    browser.missed.reset();  // unknown until it says again
    if (browser.introduced) sockets.push_back(browser.socket);
  }
  if (told) unappliedObservers_.notify();
  for (QLocalSocket* socket : sockets) sendBlockedSet(socket);
}

void ExtensionBrowserControl::sendBlockedSet(QLocalSocket* socket) {
  for (const auto& line : blockedLines_) {
    const auto it = find(socket);
    if (it == browsers_->end()) return;  // dropped: it gets the set again when its host reconnects
    send(*it, line);
  }
}

std::vector<ports::UnappliedEntries> ExtensionBrowserControl::unappliedEntries() const {
  std::vector<ports::UnappliedEntries> unapplied;
  for (const auto& browser : *browsers_)
    if (browser.missed && *browser.missed + leftOut_ > 0)
      unapplied.push_back({browser.name, static_cast<std::size_t>(*browser.missed) + leftOut_});
  return unapplied;
}

core::Subscription ExtensionBrowserControl::observeUnapplied(std::function<void()> observer) {
  return unappliedObservers_.add(std::move(observer));
}

core::Subscription ExtensionBrowserControl::observeBrowsers(BrowserObserver observer) {
  return browserObservers_.add(std::move(observer));
}

std::vector<pid_t> ExtensionBrowserControl::connectedHostProcesses() const {
  std::vector<pid_t> processes;
  for (const auto& browser : *browsers_)
    if (browser.introduced && browser.process > 0) processes.push_back(browser.process);
  return processes;
}

}  // namespace norv::linux
