#pragma once

#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include <sys/types.h>
#include <QObject>
#include <QString>

#include "core/time/Clock.h"
#include "daemonlink/DaemonLinkClient.h"

class QSocketNotifier;

namespace norv::daemonlink {

class RefusalLog;

// Which local accounts may talk to the daemon. The daemon allows root and the
// console user; everything else is closed unread.
class PeerPolicy {
 public:
  explicit PeerPolicy(std::set<uid_t> allowedUids = {}) : allowed_(std::move(allowedUids)) {}
  void setAllowedUids(std::set<uid_t> uids) {
    std::lock_guard lock(mutex_);
    allowed_ = std::move(uids);
  }
  bool allows(uid_t uid) const {
    std::lock_guard lock(mutex_);
    return allowed_.count(uid) > 0;
  }

 private:
  mutable std::mutex mutex_;
  std::set<uid_t> allowed_;
};

// What one peer, or all of them, may hold open, so no flood of connections can
// use up the daemon's descriptors and leave it deaf.
struct DaemonLinkServerLimits {
  std::size_t maxConnectionsPerPeer = 16;
  std::size_t maxConnections = 32;
  std::chrono::milliseconds idleTimeout = std::chrono::minutes(10);
  // After a failed accept (out of descriptors) the listener rests, doubling up to the longest pause.
  std::chrono::milliseconds firstAcceptPause{50};
  std::chrono::milliseconds longestAcceptPause{2000};
};

struct DaemonLinkServerOptions {
  LogCategory log = &lcNorvLink;
  // Both absent: the machine's clock and Qt timers on this thread.
  const core::IClock* clock = nullptr;
  core::ITimerFactory* timers = nullptr;
  DaemonLinkServerLimits limits;
};

// The daemon's side of the link: one JSON object per line,
// {"handleMessage":"<message text>"} (no reply) and {"ping":{}} (answered {"ping":true}).
// Lives on the thread that created it; it tells of each message there.
class DaemonLinkServer final : public QObject {
  Q_OBJECT
 public:
  DaemonLinkServer(QString socketPath, const PeerPolicy& policy, LogCategory log = &lcNorvLink,
                   QObject* parent = nullptr);
  DaemonLinkServer(QString socketPath, const PeerPolicy& policy, DaemonLinkServerOptions options,
                   QObject* parent = nullptr);
  ~DaemonLinkServer() override;

  // Replaces a stale socket file and listens (mode 0666; the peer check does the
  // access control). Returns false, logged, when it cannot listen.
  bool start();

  int connectionCount() const;

 signals:
  // The UTF-8 JSON text of one DaemonLinkMessage; decoding it is the receiver's work.
  // A receiver may close connections, the one the message came on included.
  void messageReceived(const std::string& data);

 private:
  struct Connection;
  using Connections = std::list<Connection>;

  void acceptPending();
  void pauseAccepting(int error);
  void admit(int fd);
  void makeRoomFor(uid_t uid);
  // Connections are named by id, never held across a call that may end them: a
  // reply to a peer that is gone, or a message's receiver, may close the connection
  // being handled, and an id that is gone names nothing.
  void close(Connections::iterator connection);
  void close(std::uint64_t id);
  Connections::iterator find(std::uint64_t id);
  void onReadyRead(std::uint64_t id);
  // Each false once the connection is gone (the peer left, or never reads its replies).
  bool send(std::uint64_t id, const QByteArray& data);
  bool flush(std::uint64_t id);
  // False once the connection is gone.
  bool handleLine(std::uint64_t id, const QByteArray& line);
  void closeIdle();
  void scheduleIdleCheck();

  QString socketPath_;
  const PeerPolicy& policy_;
  DaemonLinkServerOptions options_;
  std::unique_ptr<core::IClock> ownClock_;
  std::unique_ptr<core::ITimerFactory> ownTimers_;
  const core::IClock* clock_;
  core::ITimerFactory* timers_;
  std::unique_ptr<RefusalLog> refusals_;
  int listenFd_ = -1;
  QSocketNotifier* listener_ = nullptr;
  std::chrono::milliseconds acceptPause_{0};
  core::Timer acceptRetry_;
  core::Timer idleCheck_;
  // Oldest activity first.
  std::unique_ptr<Connections> connections_;
  std::uint64_t nextId_ = 1;
};

}  // namespace norv::daemonlink
