/*
 * Connects lazily to a local socket and exchanges newline-ended JSON lines. Each ping gets a
 * shared record that is both queued in pings_ and held by a timer, so either a reply, matched in
 * request order, or the timeout completes it. dropConnection() resets the socket, the line buffer
 * and the queue together.
 */
#include "core/ipc/XPCClient.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace norv::ipc {

Q_LOGGING_CATEGORY(lcLink, "com.brindlelabs.norv.link")

namespace {
constexpr int kConnectTimeoutMs = 1000;
}

// Shared by the queue and the timer lambda; finished makes done run once, whichever of reply,
// timeout or no-connection timer comes first.
struct XPCClient::PendingPing {
  PingCompletion done;
  bool finished = false;
};

XPCClient::XPCClient(QString socketPath, LogCategory log, std::chrono::milliseconds pingTimeout, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), log_(log), pingTimeout_(pingTimeout) {}

XPCClient::~XPCClient() = default;

bool XPCClient::isConnected() const { return socket_ && socket_->state() == QLocalSocket::ConnectedState; }

void XPCClient::getServer() {
  if (isConnected()) return;
  // A socket kept from before but no longer connected is discarded first; on a failed connect
  // socket_ stays null.
  dropConnection();
  auto* socket = new QLocalSocket(this);
  socket->connectToServer(socketPath_);
  // A local connect completes at once or fails at once; the wait only covers a full backlog.
  if (!socket->waitForConnected(kConnectTimeoutMs)) {
    qCWarning(log_).noquote() << "Cannot reach the XPC server:" << socket->errorString();
    socket->deleteLater();
    return;
  }
  socket_ = socket;
  connect(socket, &QLocalSocket::readyRead, this, &XPCClient::onReadyRead);
  // Compared with socket_ so a late signal from a replaced socket cannot drop a newer connection.
  connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
    if (socket_ == socket) dropConnection();
  });
  qCInfo(log_) << "Connection established with XPC server.";
}

void XPCClient::dropConnection() {
  if (!socket_) return;
  QLocalSocket* socket = socket_;
  socket_ = nullptr;
  buffer_.clear();
  // Replies to pings sent on this connection can no longer arrive; their timers decide.
  pings_.clear();
  // Disconnected first so abort() does not re-enter the handler; deleteLater because this may run
  // inside the socket's own signal.
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void XPCClient::writeLine(const QByteArray& line) {
  if (!isConnected()) {
    qCCritical(log_).noquote() << "Failed to register with the provider:"
                               << "no connection to the XPC server";
    return;
  }
  if (socket_->write(line) != line.size()) {
    qCCritical(log_).noquote() << "Failed to register with the provider:" << socket_->errorString();
    dropConnection();
    return;
  }
  socket_->flush();
}

void XPCClient::send(const XPCMessage& message) {
  nlohmann::json request = {{"handleMessage", encodeXPCMessage(message)}};
  writeLine(QByteArray::fromStdString(request.dump() + "\n"));
}

void XPCClient::pingServer(PingCompletion done) {
  auto ping = std::make_shared<PendingPing>();
  ping->done = std::move(done);
  if (!isConnected()) {
    QTimer::singleShot(0, this, [ping] {
      ping->finished = true;
      ping->done(InterProcessCommunicationError::serverUnavailable);
    });
    return;
  }
  // The lambda keeps its own reference, so after dropConnection() clears pings_ the timer still
  // reports serverUnavailable.
  QTimer::singleShot(pingTimeout_, Qt::PreciseTimer, this, [ping] {
    if (ping->finished) return;
    ping->finished = true;
    ping->done(InterProcessCommunicationError::serverUnavailable);
  });
  pings_.push_back(ping);
  writeLine(QByteArrayLiteral("{\"ping\":{}}\n"));
}

void XPCClient::onReadyRead() {
  if (!socket_) return;
  buffer_ += socket_->readAll();
  // done may destroy this client; the loop then stops without touching members.
  QPointer<XPCClient> self(this);
  for (qsizetype end = buffer_.indexOf('\n'); end >= 0; end = buffer_.indexOf('\n')) {
    QByteArray line = buffer_.left(end);
    buffer_.remove(0, end + 1);
    auto reply = nlohmann::json::parse(line.toStdString(), nullptr, false);
    if (!reply.is_object() || !reply.contains("ping")) {
      qCWarning(log_) << "Unexpected reply from the XPC server.";
      continue;
    }
    // Replies match pings by order only: the oldest entry takes each one, and a reply with none
    // waiting is dropped.
    if (pings_.empty()) continue;
    auto ping = pings_.front();
    pings_.pop_front();
    if (ping->finished) continue;  // answered after its timeout: changes nothing
    ping->finished = true;
    ping->done(std::nullopt);
    if (!self) return;
  }
  // What remains has no line feed, so this is an unfinished line already over the limit.
  if (static_cast<std::size_t>(buffer_.size()) > kMaxLineLength) {
    qCWarning(log_) << "Oversized reply from the XPC server; closing the connection.";
    dropConnection();
  }
}

}  // namespace norv::ipc
