#include "daemonlink/DaemonLinkServer.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QLocalSocket>
#include <QPointer>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "core/domain/JsonDepth.h"
#include "core/time/QtTimerFactory.h"
#include "daemonlink/RefusalLog.h"

namespace norv::daemonlink {

struct DaemonLinkServer::Connection {
  std::uint64_t id = 0;
  QPointer<QLocalSocket> socket;
  uid_t uid = 0;
  core::SteadyTime lastActive;
  QByteArray buffer;
};

namespace {
// One round of accepts before other events get their turn.
constexpr int kAcceptsPerRound = 64;
}  // namespace

DaemonLinkServer::DaemonLinkServer(QString socketPath, const PeerPolicy& policy, LogCategory log, QObject* parent)
    : DaemonLinkServer(std::move(socketPath), policy, DaemonLinkServerOptions{.log = log}, parent) {}

DaemonLinkServer::DaemonLinkServer(QString socketPath, const PeerPolicy& policy, DaemonLinkServerOptions options,
                                   QObject* parent)
    : QObject(parent),
      socketPath_(std::move(socketPath)),
      policy_(policy),
      options_(options),
      clock_(options.clock),
      timers_(options.timers),
      connections_(std::make_unique<Connections>()) {
  if (!clock_) clock_ = (ownClock_ = std::make_unique<core::SystemClock>()).get();
  if (!timers_) timers_ = (ownTimers_ = std::make_unique<core::QtTimerFactory>()).get();
  refusals_ = std::make_unique<RefusalLog>(*clock_, *timers_, [log = options_.log](const std::string& line) {
    qCWarning(log).noquote() << QString::fromStdString(line);
  });
}

DaemonLinkServer::~DaemonLinkServer() {
  acceptRetry_.cancel();
  idleCheck_.cancel();
  while (!connections_->empty()) close(connections_->begin());
  delete listener_;
  if (listenFd_ >= 0) ::close(listenFd_);
}

bool DaemonLinkServer::start() {
  qCInfo(options_.log) << "Daemon link server starting...";
  const QByteArray path = socketPath_.toLocal8Bit();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  auto fail = [&](const char* what) {
    qCCritical(options_.log).noquote() << "Cannot listen on" << socketPath_ << ":" << what << std::strerror(errno);
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    return false;
  };
  if (listenFd_ >= 0) return true;
  if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return fail("socket path");
  }
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  // A socket file left by an earlier run; anything else at the path makes bind fail.
  struct stat existing {};
  if (::lstat(path.constData(), &existing) == 0 && S_ISSOCK(existing.st_mode)) ::unlink(path.constData());
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listenFd_ < 0) return fail("socket");
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return fail("bind");
  // Everyone may connect; SO_PEERCRED decides who is heard.
  if (::chmod(path.constData(), 0666) != 0) return fail("chmod");
  if (::listen(listenFd_, SOMAXCONN) != 0) return fail("listen");
  listener_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
  connect(listener_, &QSocketNotifier::activated, this, &DaemonLinkServer::acceptPending);
  qCInfo(options_.log) << "Daemon link server has started.";
  return true;
}

int DaemonLinkServer::connectionCount() const { return static_cast<int>(connections_->size()); }

void DaemonLinkServer::acceptPending() {
  for (int round = 0; round < kAcceptsPerRound; ++round) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
      acceptPause_ = std::chrono::milliseconds(0);
      admit(fd);
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    // Out of descriptors or memory: the listener stays, and tries again after a pause.
    pauseAccepting(errno);
    return;
  }
}

void DaemonLinkServer::pauseAccepting(int error) {
  const auto& limits = options_.limits;
  const bool first = acceptPause_.count() == 0;
  acceptPause_ = first ? limits.firstAcceptPause : std::min(acceptPause_ * 2, limits.longestAcceptPause);
  if (first)
    qCWarning(options_.log).noquote() << "Cannot accept daemon link connections now:" << std::strerror(error)
                                      << "- trying again shortly.";
  listener_->setEnabled(false);
  acceptRetry_ = timers_->singleShot(acceptPause_, [this] {
    listener_->setEnabled(true);
    acceptPending();
  });
}

void DaemonLinkServer::admit(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials) {
    qCWarning(options_.log) << "Refused a daemon link connection whose peer could not be identified.";
    ::close(fd);
    return;
  }
  if (!policy_.allows(credentials.uid)) {
    ::close(fd);
    refusals_->refused(credentials.uid, credentials.pid);
    return;
  }
  makeRoomFor(credentials.uid);
  auto* socket = new QLocalSocket(this);
  if (!socket->setSocketDescriptor(fd, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
    ::close(fd);
    delete socket;
    return;
  }
  const std::uint64_t id = nextId_++;
  connections_->push_back(Connection{id, socket, credentials.uid, clock_->steadyNow(), {}});
  connect(socket, &QLocalSocket::readyRead, this, [this, id] { onReadyRead(id); });
  // May come in the middle of a reply (the peer left): the handler finds the id gone.
  connect(socket, &QLocalSocket::disconnected, this, [this, id] { close(id); });
  scheduleIdleCheck();
  // Lines may already be waiting.
  if (socket->bytesAvailable() > 0) onReadyRead(id);
}

void DaemonLinkServer::makeRoomFor(uid_t uid) {
  const auto& limits = options_.limits;
  std::size_t ofPeer = 0;
  for (const auto& c : *connections_) ofPeer += c.uid == uid;
  // The list runs from the longest idle to the most recently active.
  if (ofPeer >= limits.maxConnectionsPerPeer) {
    for (auto it = connections_->begin(); it != connections_->end(); ++it) {
      if (it->uid != uid) continue;
      close(it);
      break;
    }
  }
  if (connections_->size() >= limits.maxConnections && !connections_->empty()) close(connections_->begin());
}

DaemonLinkServer::Connections::iterator DaemonLinkServer::find(std::uint64_t id) {
  for (auto it = connections_->begin(); it != connections_->end(); ++it)
    if (it->id == id) return it;
  return connections_->end();
}

void DaemonLinkServer::close(std::uint64_t id) {
  if (auto it = find(id); it != connections_->end()) close(it);
}

void DaemonLinkServer::close(Connections::iterator connection) {
  QPointer<QLocalSocket> socket = connection->socket;
  connections_->erase(connection);
  if (!socket) return;
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void DaemonLinkServer::onReadyRead(std::uint64_t id) {
  auto it = find(id);
  if (it == connections_->end()) return;
  // The allowed peers change with the console user: a peer no longer allowed is heard no more.
  if (!policy_.allows(it->uid) || !it->socket) {
    close(it);
    return;
  }
  it->lastActive = clock_->steadyNow();
  connections_->splice(connections_->end(), *connections_, it);
  QByteArray buffer = std::move(it->buffer);
  buffer += it->socket->readAll();
  it->buffer.clear();
  // From here on the connection may go at any line: only its id is kept.
  for (qsizetype end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n')) {
    if (static_cast<std::size_t>(end) > kMaxLineLength) break;
    QByteArray line = buffer.left(end);
    buffer.remove(0, end + 1);
    if (!handleLine(id, line)) return;
  }
  const qsizetype pending = buffer.indexOf('\n') >= 0 ? buffer.indexOf('\n') : buffer.size();
  if (static_cast<std::size_t>(pending) > kMaxLineLength) {
    qCWarning(options_.log) << "Daemon link request line over" << kMaxLineLength << "bytes; closing the connection.";
    close(id);
    return;
  }
  if (auto still = find(id); still != connections_->end()) still->buffer = std::move(buffer);
}

bool DaemonLinkServer::handleLine(std::uint64_t id, const QByteArray& line) {
  if (line.trimmed().isEmpty()) return true;
  // Invalid JSON (text that is not UTF-8, or nested past a few levels) is no request.
  const auto parsed =
      core::json_detail::parseWithin(std::string_view(line.constData(), static_cast<std::size_t>(line.size())),
                                     core::json_detail::kMaxSmallDocumentDepth);
  const nlohmann::json request = parsed ? *parsed : nlohmann::json();
  if (request.is_object() && request.size() == 1) {
    if (auto it = request.find("handleMessage"); it != request.end() && it->is_string()) {
      emit messageReceived(it->get<std::string>());
      return find(id) != connections_->end();
    }
    if (auto it = request.find("ping"); it != request.end() && it->is_object()) {
      auto connection = find(id);
      if (connection == connections_->end()) return false;
      const QPointer<QLocalSocket> socket = connection->socket;
      if (!socket) {
        close(connection);
        return false;
      }
      // A peer that has gone makes the write fail, and its disconnect closes the connection here and now.
      socket->write("{\"ping\":true}\n");
      socket->flush();
      connection = find(id);
      if (connection == connections_->end() || !socket) return false;
      // Replies the peer never reads would otherwise pile up here without end.
      if (static_cast<std::size_t>(socket->bytesToWrite()) > kMaxLineLength) {
        qCWarning(options_.log) << "Daemon link peer does not read its replies; closing the connection.";
        close(connection);
        return false;
      }
      return true;
    }
  }
  qCCritical(options_.log) << "Failed to convert message from client to data on the daemon link server.";
  return true;
}

void DaemonLinkServer::closeIdle() {
  const auto now = clock_->steadyNow();
  while (!connections_->empty() && now - connections_->front().lastActive >= options_.limits.idleTimeout)
    close(connections_->begin());
  scheduleIdleCheck();
}

void DaemonLinkServer::scheduleIdleCheck() {
  if (idleCheck_.isActive() || connections_->empty()) return;
  const auto due = connections_->front().lastActive + options_.limits.idleTimeout - clock_->steadyNow();
  idleCheck_ =
      timers_->singleShot(std::max(std::chrono::ceil<std::chrono::milliseconds>(due), std::chrono::milliseconds(0)),
                          [this] { closeIdle(); });
}

}  // namespace norv::daemonlink
