/*
 * Listens on a world-accessible local socket and admits only peers whose SO_PEERCRED uid the
 * PeerPolicy allows. Each admitted socket keeps its partial line in a dynamic property; complete
 * lines are parsed as JSON, handleMessage text goes to the delegate and ping gets an immediate
 * reply.
 */
#include "core/ipc/XPCServer.h"

#include <sys/socket.h>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QVariant>
#include <nlohmann/json.hpp>

namespace norv::ipc {

namespace {
// Holds a socket's unfinished line between readyRead calls.
constexpr const char* kBufferProperty = "norvLineBuffer";
}

XPCServer::XPCServer(QString socketPath, const PeerPolicy& policy, LogCategory log, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), policy_(policy), log_(log) {}

XPCServer::~XPCServer() {
  if (server_) server_->close();
}

bool XPCServer::start() {
  qCInfo(log_) << "XPC server starting...";
  if (!server_) {
    server_ = new QLocalServer(this);
    // Everyone may connect; SO_PEERCRED decides who is heard.
    server_->setSocketOptions(QLocalServer::WorldAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &XPCServer::onNewConnection);
  }
  // Removes a socket file left from an earlier run, on which listen() would otherwise fail.
  QLocalServer::removeServer(socketPath_);
  if (!server_->listen(socketPath_)) {
    qCCritical(log_).noquote() << "Cannot listen on" << socketPath_ << ":" << server_->errorString();
    return false;
  }
  qCInfo(log_) << "XPC server has started.";
  return true;
}

int XPCServer::connectionCount() const {
  // Accepted sockets are children of the server, so this counts those not yet deleted, refused
  // ones included until their deleteLater runs.
  return server_ ? static_cast<int>(server_->findChildren<QLocalSocket*>().size()) : 0;
}

void XPCServer::onNewConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    const int fd = static_cast<int>(socket->socketDescriptor());
    // A credential reply shorter than ucred is refused like a failed call, so uid is read only
    // when fully filled.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials) {
      qCWarning(log_) << "Refused an XPC connection whose peer could not be identified.";
      socket->abort();
      socket->deleteLater();
      continue;
    }
    if (!policy_.allows(credentials.uid)) {
      qCWarning(log_) << "Refused an XPC connection from uid" << credentials.uid << "pid" << credentials.pid;
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Lines may already be waiting.
    if (socket->bytesAvailable() > 0) onReadyRead(socket);
  }
}

void XPCServer::onReadyRead(QLocalSocket* socket) {
  QPointer<QLocalSocket> alive(socket);
  QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
  for (qsizetype end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n')) {
    // An over-long line stays in the buffer so the check below closes the connection; at 64 KiB a
    // 65,536-byte line passes and a 65,537-byte one does not.
    if (static_cast<std::size_t>(end) > kMaxLineLength) break;
    QByteArray line = buffer.left(end);
    buffer.remove(0, end + 1);
    handleLine(socket, line);
    // handleLine can abort the socket, and the delegate may close it; nothing more is read then.
    if (!alive || socket->state() != QLocalSocket::ConnectedState) return;
  }
  const qsizetype pending = buffer.indexOf('\n') >= 0 ? buffer.indexOf('\n') : buffer.size();
  if (static_cast<std::size_t>(pending) > kMaxLineLength) {
    qCWarning(log_) << "XPC request line over" << kMaxLineLength << "bytes; closing the connection.";
    socket->setProperty(kBufferProperty, QByteArray());
    socket->abort();
    socket->deleteLater();
    return;
  }
  socket->setProperty(kBufferProperty, buffer);
}

void XPCServer::handleLine(QLocalSocket* socket, const QByteArray& line) {
  if (line.trimmed().isEmpty()) return;
  // Invalid JSON, including text that is not UTF-8, parses as discarded.
  auto request = nlohmann::json::parse(line.toStdString(), nullptr, false);
  // Exactly one member: an object carrying any other key is ignored as unreadable.
  if (request.is_object() && request.size() == 1) {
    if (auto it = request.find("handleMessage"); it != request.end() && it->is_string()) {
      // Without a delegate the message is dropped silently.
      if (delegate_) delegate_->didReceiveMessage(it->get<std::string>());
      return;
    }
    if (auto it = request.find("ping"); it != request.end() && it->is_object()) {
      socket->write("{\"ping\":true}\n");
      socket->flush();
      // Replies the peer never reads would otherwise pile up here without end.
      if (static_cast<std::size_t>(socket->bytesToWrite()) > kMaxLineLength) {
        qCWarning(log_) << "XPC peer does not read its replies; closing the connection.";
        socket->abort();
      }
      return;
    }
  }
  qCWarning(log_) << "Ignored an unreadable request on the XPC link.";
}

}  // namespace norv::ipc
