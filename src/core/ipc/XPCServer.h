#pragma once

#include <mutex>
#include <set>
#include <string>

#include <sys/types.h>
#include <QObject>
#include <QString>

#include "core/ipc/XPCClient.h"

class QLocalServer;
class QLocalSocket;

namespace norv::ipc {

class IXPCServerDelegate {
 public:
  virtual ~IXPCServerDelegate() = default;
  // The UTF-8 JSON text of one XPCMessage; decoding it is the delegate's work.
  virtual void didReceiveMessage(const std::string& data) = 0;
};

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

// The daemon's side of the link: one JSON object per line,
// {"handleMessage":"<message text>"} (no reply) and {"ping":{}} (answered {"ping":true}).
// Lives on the thread that created it; the delegate is called there.
class XPCServer final : public QObject {
  Q_OBJECT
 public:
  XPCServer(QString socketPath, const PeerPolicy& policy, LogCategory log = &lcLink, QObject* parent = nullptr);
  ~XPCServer() override;

  // Non-owning; set before start().
  void setDelegate(IXPCServerDelegate* delegate) { delegate_ = delegate; }
  // Replaces a stale socket file and listens (mode 0666; the peer check does the
  // access control). Returns false, logged, when it cannot listen.
  bool start();

  int connectionCount() const;

 private:
  void onNewConnection();
  void onReadyRead(QLocalSocket* socket);
  void handleLine(QLocalSocket* socket, const QByteArray& line);

  QString socketPath_;
  const PeerPolicy& policy_;
  LogCategory log_;
  IXPCServerDelegate* delegate_ = nullptr;
  QLocalServer* server_ = nullptr;
};

}  // namespace norv::ipc
