#pragma once

#include "core/services/AccountRepositories.h"

#include <QCoro/QCoroTask>

namespace norv::ipc {
class IXPCClient;
}
namespace norv::platform {
class IDaemonServiceStatus;
}

namespace norv::core {

// Asks the root daemon for what the app may not do itself.
class IDaemonClient {
 public:
  virtual ~IDaemonClient() = default;
  // May fail by contract; this implementation never does.
  virtual QCoro::Task<> shutdownSystem() = 0;
};

// Sends the shutdown request only when the daemon's service is enabled, and
// never fails towards its caller.
class DaemonClient final : public IDaemonClient {
 public:
  DaemonClient(ipc::IXPCClient& xpcClient, platform::IDaemonServiceStatus& serviceStatus, LogCategory log = &lcNorvApp);

  QCoro::Task<> shutdownSystem() override;

 private:
  ipc::IXPCClient& m_xpcClient;
  platform::IDaemonServiceStatus& m_serviceStatus;
  LogCategory m_log;
};

}  // namespace norv::core
