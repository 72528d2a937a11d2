#include "tests/core/net/LoopbackHttpServer.h"

#include <QTcpSocket>

namespace norv::test {

namespace {

// Codes not listed get the generic phrase "Status", so a 302 goes out as "HTTP/1.1 302 Status".
QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 204:
      return "No Content";
    case 401:
      return "Unauthorized";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  // Port 0 lets the system choose a free port, which `port()` and `baseUrl()` then read back from
  // the server.
  m_server.listen(QHostAddress::LocalHost, 0);
  // One newConnection signal can stand for several waiting sockets, so the queue is drained in a
  // loop.
  QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) serve(socket);
  });
}

QString LoopbackHttpServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void LoopbackHttpServer::serve(QTcpSocket* socket) {
  // Each connection has its own buffer, shared with the lambda so that partial reads accumulate
  // across readyRead calls.
  auto buffer = std::make_shared<QByteArray>();
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
    buffer->append(socket->readAll());
    // Until the blank line that ends the headers arrives, the request is incomplete and the
    // handler waits for more bytes.
    const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
    if (headerEnd < 0) return;
    qsizetype contentLength = 0;
    for (const QByteArray& line : buffer->left(headerEnd).split('\n')) {
      const QByteArray trimmed = line.trimmed();
      // 15 is the length of "content-length:". Matching ignores case, a later header overrides an
      // earlier one, and a value that does not parse gives 0.
      if (trimmed.toLower().startsWith("content-length:")) contentLength = trimmed.mid(15).trimmed().toLongLong();
    }
    // With the blank line at 100 and Content-Length 10, the request is complete only once 100 + 4
    // + 10 = 114 bytes are buffered.
    if (buffer->size() < headerEnd + 4 + contentLength) return;
    m_requests.append(buffer->left(headerEnd + 4 + contentLength));
    buffer->remove(0, headerEnd + 4 + contentLength);

    Reply reply;
    // The route takes priority over the queue. The path is the second word of the request line, so
    // "GET /a HTTP/1.1" gives "/a", and a request line without a second word gives an empty path.
    if (route) {
      const QByteArray line = requestLine(static_cast<int>(m_requests.size()) - 1);
      reply = route(line.split(' ').value(1));
    } else if (!m_replies.empty()) {
      reply = m_replies.front();
      m_replies.pop_front();
    }
    // A silent reply is still recorded, but the socket is left open with nothing written.
    if (reply.silent) return;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    // Content-Type is sent only with a body, while Content-Length is always sent, even when it is
    // 0.
    if (!reply.body.isEmpty()) response += "Content-Type: " + reply.contentType + "\r\n";
    if (!reply.location.isEmpty()) response += "Location: " + reply.location + "\r\n";
    response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    response += reply.body;
    socket->write(response);
    socket->disconnectFromHost();
  });
}

// Returns everything before the first CRLF, for example "GET /a HTTP/1.1".
QByteArray LoopbackHttpServer::requestLine(int index) const {
  const QByteArray& request = m_requests.at(index);
  return request.left(request.indexOf("\r\n"));
}

QList<QByteArray> LoopbackHttpServer::headerNames(int index) const {
  const QByteArray& request = m_requests.at(index);
  const QByteArray head = request.left(request.indexOf("\r\n\r\n"));
  QList<QByteArray> names;
  const QList<QByteArray> lines = head.split('\n');
  for (qsizetype i = 1; i < lines.size(); ++i) names.append(lines[i].left(lines[i].indexOf(':')).trimmed().toLower());
  return names;
}

// Drops the headers listed in `transport`, so a test can compare only the headers its caller set.
QList<QByteArray> LoopbackHttpServer::ownHeaderNames(int index) const {
  static const QList<QByteArray> transport = {
      "host", "content-length", "connection", "accept-encoding", "accept-language", "user-agent"};
  QList<QByteArray> names;
  for (const QByteArray& name : headerNames(index))
    if (!transport.contains(name)) names.append(name);
  return names;
}

// The name is compared without regard to case, the first match wins, and its value comes back
// trimmed. When the header is absent, an empty array is returned.
QByteArray LoopbackHttpServer::header(int index, const QByteArray& name) const {
  const QByteArray& request = m_requests.at(index);
  const QByteArray head = request.left(request.indexOf("\r\n\r\n"));
  const QList<QByteArray> lines = head.split('\n');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (lines[i].left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
      return lines[i].mid(colon + 1).trimmed();
  }
  return {};
}

// The body is whatever follows the blank line, which is exactly Content-Length bytes, since the
// recorded request was cut there.
QByteArray LoopbackHttpServer::body(int index) const {
  const QByteArray& request = m_requests.at(index);
  return request.mid(request.indexOf("\r\n\r\n") + 4);
}

}  // namespace norv::test
