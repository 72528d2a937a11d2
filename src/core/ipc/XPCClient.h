#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include "core/ipc/XPCMessage.h"

class QLocalSocket;
class QTimer;

namespace norv::ipc {

// Where the daemon listens; stands in for the daemon's service name.
inline constexpr const char* kDaemonSocketPath = "/run/com.brindlelabs.norv.daemon.sock";
inline constexpr std::chrono::milliseconds kPingTimeout{2000};
// A request line longer than this (without its line feed) closes the connection.
inline constexpr std::size_t kMaxLineLength = 64 * 1024;

enum class InterProcessCommunicationError { serverUnavailable, configurationError };

using LogCategory = const QLoggingCategory& (*)();
Q_DECLARE_LOGGING_CATEGORY(lcLink)

// The app's side of the daemon link.
class IXPCClient {
 public:
  using PingCompletion = std::function<void(std::optional<InterProcessCommunicationError>)>;
  virtual ~IXPCClient() = default;
  // Connects when there is no live connection. Never fails towards the caller.
  virtual void getServer() = 0;
  // Fire and forget. Without a live connection the message is logged and dropped.
  virtual void send(const XPCMessage& message) = 0;
  // Whether a connection is up (after getServer, whether it succeeded).
  virtual bool isConnected() const = 0;
  // `done` gets nothing when the daemon answered, serverUnavailable when it did
  // not answer within the ping timeout or there is no connection. Called once,
  // always from the event loop, never from inside pingServer.
  virtual void pingServer(PingCompletion done) = 0;
};

// A Unix stream socket client. Lives on the thread that created it; call it there.
class XPCClient final : public QObject, public IXPCClient {
  Q_OBJECT
 public:
  explicit XPCClient(QString socketPath = QString::fromLatin1(kDaemonSocketPath), LogCategory log = &lcLink,
                     std::chrono::milliseconds pingTimeout = kPingTimeout, QObject* parent = nullptr);
  ~XPCClient() override;

  void getServer() override;
  void send(const XPCMessage& message) override;
  void pingServer(PingCompletion done) override;

  bool isConnected() const override;

 private:
  struct PendingPing;
  void dropConnection();
  void onReadyRead();
  void writeLine(const QByteArray& line);

  QString socketPath_;
  LogCategory log_;
  std::chrono::milliseconds pingTimeout_;
  QLocalSocket* socket_ = nullptr;
  QByteArray buffer_;
  // Replies come back in request order; a timed-out entry stays until its reply.
  std::deque<std::shared_ptr<PendingPing>> pings_;
};

}  // namespace norv::ipc
