#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include "core/logging/Logging.h"
#include "core/time/Clock.h"
#include "daemonlink/DaemonLinkMessage.h"

class QLocalSocket;

namespace norv::daemonlink {

// Where the daemon listens; stands in for the daemon's service name.
inline constexpr const char* kDaemonSocketPath = "/run/com.brindlelabs.norv.daemon.sock";
inline constexpr std::chrono::milliseconds kPingTimeout{2000};
// A request line longer than this (without its line feed) closes the connection.
inline constexpr std::size_t kMaxLineLength = 64 * 1024;

enum class InterProcessCommunicationError { serverUnavailable, configurationError };

using core::LogCategory;

// The app's side of the daemon link.
class IDaemonLinkClient {
 public:
  using PingCompletion = std::function<void(std::optional<InterProcessCommunicationError>)>;
  virtual ~IDaemonLinkClient() = default;
  // Connects when there is no live connection (one the daemon closed counts as
  // none, even before the event loop has seen it go). Never fails towards the caller.
  virtual void connect() = 0;
  // No reply is awaited. A connection found gone (the daemon restarted) is made again
  // once and the message sent on it; one that still cannot be handed to the daemon's
  // socket is logged, and its reason given back (none once the line was handed over).
  [[nodiscard]] virtual std::optional<QString> send(const DaemonLinkMessage& message) = 0;
  // Whether a connection is up (after connect, whether it succeeded).
  virtual bool isConnected() const = 0;
  // `done` gets nothing when the daemon answered, serverUnavailable when it did
  // not answer within the ping timeout or there is no connection. Called once,
  // always from the event loop, never from inside pingServer.
  virtual void pingServer(PingCompletion done) = 0;
};

// A Unix stream socket client. Lives on the thread that created it; call it there.
// The ping timeout runs on `timers`.
class DaemonLinkClient final : public QObject, public IDaemonLinkClient {
  Q_OBJECT
 public:
  explicit DaemonLinkClient(core::ITimerFactory& timers, QString socketPath = QString::fromLatin1(kDaemonSocketPath),
                            LogCategory log = &lcNorvApp, QObject* parent = nullptr);
  ~DaemonLinkClient() override;

  void connect() override;
  [[nodiscard]] std::optional<QString> send(const DaemonLinkMessage& message) override;
  void pingServer(PingCompletion done) override;

  bool isConnected() const override;

 private:
  struct PendingPing;
  void connectToServer();
  void dropConnection();
  bool peerHasHungUp() const;
  void onReadyRead();
  // Writes the whole line now; false (with the reason) when the connection is gone.
  bool writeLine(const QByteArray& line, QString* failure);
  void finish(PendingPing* ping, std::optional<InterProcessCommunicationError> result);

  core::ITimerFactory& timers_;
  QString socketPath_;
  LogCategory log_;
  QLocalSocket* socket_ = nullptr;
  QByteArray buffer_;
  // Replies come back in request order; a timed-out entry stays until its reply.
  std::deque<std::shared_ptr<PendingPing>> awaitingReply_;
  // Every ping not yet completed, with its timer: gone with the client.
  std::deque<std::shared_ptr<PendingPing>> unfinished_;
};

}  // namespace norv::daemonlink
