#include "daemonlink/DaemonLinkClient.h"

#include <poll.h>

#include <QLocalSocket>
#include <QPointer>
#include <nlohmann/json.hpp>

#include "core/domain/JsonDepth.h"

#include <algorithm>

namespace norv::daemonlink {

namespace {
constexpr int kConnectTimeoutMs = 1000;
}

struct DaemonLinkClient::PendingPing {
  PingCompletion done;
  bool finished = false;
  core::Timer timeout;
};

DaemonLinkClient::DaemonLinkClient(core::ITimerFactory& timers, QString socketPath, LogCategory log, QObject* parent)
    : QObject(parent), timers_(timers), socketPath_(std::move(socketPath)), log_(log) {}

DaemonLinkClient::~DaemonLinkClient() { dropConnection(); }

bool DaemonLinkClient::isConnected() const { return socket_ && socket_->state() == QLocalSocket::ConnectedState; }

void DaemonLinkClient::connect() {
  if (isConnected() && !peerHasHungUp()) return;
  connectToServer();
}

void DaemonLinkClient::connectToServer() {
  dropConnection();
  auto* socket = new QLocalSocket(this);
  socket->connectToServer(socketPath_);
  // A local connect completes at once or fails at once; the wait only covers a full backlog.
  if (!socket->waitForConnected(kConnectTimeoutMs)) {
    qCWarning(log_).noquote() << "Cannot reach the daemon link server:" << socket->errorString();
    socket->deleteLater();
    return;
  }
  socket_ = socket;
  QObject::connect(socket, &QLocalSocket::readyRead, this, &DaemonLinkClient::onReadyRead);
  QObject::connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
    if (socket_ == socket) dropConnection();
  });
  qCInfo(log_) << "Connection established with the daemon link server.";
}

void DaemonLinkClient::dropConnection() {
  if (!socket_) return;
  QLocalSocket* socket = socket_;
  socket_ = nullptr;
  buffer_.clear();
  // Replies to pings sent on this connection can no longer arrive; their timers decide.
  awaitingReply_.clear();
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

// The daemon may have closed its end (a restart) before the event loop told us:
// ask the kernel instead of trusting the socket's last known state.
bool DaemonLinkClient::peerHasHungUp() const {
  pollfd entry{static_cast<int>(socket_->socketDescriptor()), POLLRDHUP, 0};
  if (entry.fd < 0) return true;
  if (::poll(&entry, 1, 0) <= 0) return false;
  return (entry.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool DaemonLinkClient::writeLine(const QByteArray& line, QString* failure) {
  if (!isConnected() || peerHasHungUp()) {
    dropConnection();
    *failure = QStringLiteral("no connection to the daemon link server");
    return false;
  }
  QLocalSocket* socket = socket_;
  // Handed to the kernel now, so a connection that is gone fails here and not
  // unseen later; what a full socket buffer holds back follows from the event loop.
  const bool queued = socket->write(line) == line.size();
  if (queued) socket->flush();
  if (queued && socket_ == socket && isConnected()) return true;
  *failure = socket->errorString();
  dropConnection();
  return false;
}

std::optional<QString> DaemonLinkClient::send(const DaemonLinkMessage& message) {
  nlohmann::json request = {{"handleMessage", encodeDaemonLinkMessage(message)}};
  const QByteArray line = QByteArray::fromStdString(request.dump() + "\n");
  QString failure;
  if (writeLine(line, &failure)) return std::nullopt;
  // The connection was gone (the daemon restarted, say): connect once more and resend.
  connectToServer();
  if (writeLine(line, &failure)) return std::nullopt;
  qCCritical(log_).noquote() << "Could not send a message to the daemon:" << failure;
  return failure;
}

void DaemonLinkClient::pingServer(PingCompletion done) {
  auto ping = std::make_shared<PendingPing>();
  ping->done = std::move(done);
  unfinished_.push_back(ping);
  PendingPing* pending = ping.get();
  QString failure;
  if (!writeLine(QByteArrayLiteral("{\"ping\":{}}\n"), &failure)) {
    ping->timeout = timers_.singleShot(std::chrono::milliseconds(0), [this, pending] {
      finish(pending, InterProcessCommunicationError::serverUnavailable);
    });
    return;
  }
  awaitingReply_.push_back(ping);
  ping->timeout = timers_.singleShot(
      kPingTimeout, [this, pending] { finish(pending, InterProcessCommunicationError::serverUnavailable); });
}

void DaemonLinkClient::finish(PendingPing* ping, std::optional<InterProcessCommunicationError> result) {
  if (ping->finished) return;
  ping->finished = true;
  ping->timeout.cancel();
  const auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                               [ping](const std::shared_ptr<PendingPing>& entry) { return entry.get() == ping; });
  if (it == unfinished_.end()) return;
  const std::shared_ptr<PendingPing> keep = *it;  // until `done` has returned
  unfinished_.erase(it);
  const PingCompletion done = std::move(keep->done);
  done(result);
}

void DaemonLinkClient::onReadyRead() {
  if (!socket_) return;
  buffer_ += socket_->readAll();
  QPointer<DaemonLinkClient> self(this);
  for (qsizetype end = buffer_.indexOf('\n'); end >= 0; end = buffer_.indexOf('\n')) {
    QByteArray line = buffer_.left(end);
    buffer_.remove(0, end + 1);
    const auto reply =
        core::json_detail::parseWithin(std::string_view(line.constData(), static_cast<std::size_t>(line.size())),
                                       core::json_detail::kMaxSmallDocumentDepth);
    if (!reply || !reply->is_object() || !reply->contains("ping")) {
      qCWarning(log_) << "Unexpected reply from the daemon link server.";
      continue;
    }
    if (awaitingReply_.empty()) continue;
    auto ping = awaitingReply_.front();
    awaitingReply_.pop_front();
    // An answer after its timeout changes nothing.
    finish(ping.get(), std::nullopt);
    if (!self) return;
  }
  if (static_cast<std::size_t>(buffer_.size()) > kMaxLineLength) {
    qCWarning(log_) << "Oversized reply from the daemon link server; closing the connection.";
    dropConnection();
  }
}

}  // namespace norv::daemonlink
