#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>

#include <deque>
#include <functional>

namespace norv::test {

// A real HTTP/1.1 server on 127.0.0.1 that records each request byte for byte
// and answers from a queue of canned replies (or stays silent).
class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    bool silent = false;  // read the request and never answer
    QByteArray location;  // sent as the Location header when set (a redirect)
  };
  // Answers by the request's path instead of the queue, when set: a browser asks for more than
  // the test's pages (a favicon), in no fixed order.
  std::function<Reply(const QByteArray& path)> route;

  LoopbackHttpServer();

  quint16 port() const { return m_server.serverPort(); }
  QString baseUrl() const;
  void enqueue(Reply reply) { m_replies.push_back(std::move(reply)); }
  void enqueue(int status, QByteArray body = {}) { enqueue(Reply{status, std::move(body)}); }

  // Whole requests as received: request line, headers and body.
  const QList<QByteArray>& requests() const { return m_requests; }
  // The header names of request `index`, in the order they were sent, in lower case: names are
  // case-insensitive, and Qt 6.8 sends every name in lower case where 6.4 keeps the caller's.
  QList<QByteArray> headerNames(int index) const;
  // The same without the headers Qt's transport adds on its own.
  QList<QByteArray> ownHeaderNames(int index) const;
  QByteArray header(int index, const QByteArray& name) const;
  QByteArray requestLine(int index) const;
  QByteArray body(int index) const;

 private:
  void serve(QTcpSocket* socket);

  QTcpServer m_server;
  std::deque<Reply> m_replies;
  QList<QByteArray> m_requests;
};

}  // namespace norv::test
