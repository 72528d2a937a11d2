#include "daemonlink/DaemonLinkServer.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "core/domain/JsonDepth.h"
#include "core/time/QtTimerFactory.h"
#include "daemonlink/RefusalLog.h"

namespace norv::daemonlink {

// A connection is its descriptor and notifiers of our own: the daemon then needs no network
// module (and none of the libraries that module loads) to start.
struct DaemonLinkServer::Connection {
  std::uint64_t id = 0;
  int fd = -1;
  QSocketNotifier* reader = nullptr;
  QSocketNotifier* writer = nullptr;  // only while a reply waits for room
  uid_t uid = 0;
  core::SteadyTime lastActive;
  QByteArray buffer;
  QByteArray outgoing;
};

namespace {
// One round of accepts before other events get their turn.
constexpr int kAcceptsPerRound = 64;
// What one round reads of a connection; the rest waits for the next round, as level-triggered
// notifiers come again while anything is unread.
constexpr std::size_t kReadPerRound = 256 * 1024;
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
  const std::uint64_t id = nextId_++;
  auto* reader = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connections_->push_back(Connection{id, fd, reader, nullptr, credentials.uid, clock_->steadyNow(), {}, {}});
  // A peer that leaves makes its descriptor readable: the read finds the end and closes it.
  connect(reader, &QSocketNotifier::activated, this, [this, id] { onReadyRead(id); });
  scheduleIdleCheck();
  // Lines may already be waiting.
  onReadyRead(id);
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
  const Connection gone = std::move(*connection);
  connections_->erase(connection);
  // Maybe inside one of their own signals: they go once it has returned.
  for (QSocketNotifier* notifier : {gone.reader, gone.writer}) {
    if (!notifier) continue;
    notifier->setEnabled(false);
    notifier->disconnect(this);
    notifier->deleteLater();
  }
  ::close(gone.fd);
}

bool DaemonLinkServer::send(std::uint64_t id, const QByteArray& data) {
  auto it = find(id);
  if (it == connections_->end()) return false;
  it->outgoing += data;
  return flush(id);
}

bool DaemonLinkServer::flush(std::uint64_t id) {
  auto it = find(id);
  if (it == connections_->end()) return false;
  while (!it->outgoing.isEmpty()) {
    const ssize_t sent = ::send(it->fd, it->outgoing.constData(), static_cast<std::size_t>(it->outgoing.size()),
                                MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      it->outgoing.remove(0, sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    // The peer has gone: its connection closes here and now.
    close(it);
    return false;
  }
  // Replies the peer never reads would otherwise pile up here without end.
  if (static_cast<std::size_t>(it->outgoing.size()) > kMaxLineLength) {
    qCWarning(options_.log) << "Daemon link peer does not read its replies; closing the connection.";
    close(it);
    return false;
  }
  if (!it->outgoing.isEmpty() && !it->writer) {
    it->writer = new QSocketNotifier(it->fd, QSocketNotifier::Write, this);
    connect(it->writer, &QSocketNotifier::activated, this, [this, id] { flush(id); });
  }
  if (it->writer) it->writer->setEnabled(!it->outgoing.isEmpty());
  return true;
}

void DaemonLinkServer::onReadyRead(std::uint64_t id) {
  auto it = find(id);
  if (it == connections_->end()) return;
  // The allowed peers change with the console user: a peer no longer allowed is heard no more.
  if (!policy_.allows(it->uid)) {
    close(it);
    return;
  }
  it->lastActive = clock_->steadyNow();
  connections_->splice(connections_->end(), *connections_, it);
  QByteArray buffer = std::move(it->buffer);
  it->buffer.clear();
  bool ended = false;
  char chunk[16384];
  for (std::size_t read = 0; read < kReadPerRound;) {
    const ssize_t got = ::recv(it->fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (got > 0) {
      buffer.append(chunk, got);
      read += static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    // The end of the stream, or a reset: the lines before it are still heard.
    ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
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
  if (ended) {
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
    if (auto it = request.find("ping"); it != request.end() && it->is_object())
      return send(id, QByteArrayLiteral("{\"ping\":true}\n"));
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
