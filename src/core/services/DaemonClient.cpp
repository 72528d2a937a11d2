#include "core/services/DaemonClient.h"

#include "core/ipc/XPCClient.h"
#include "core/ipc/XPCMessage.h"
#include "core/logging/Logging.h"
#include "platform/DaemonServiceStatus.h"

namespace norv::core {

DaemonClient::DaemonClient(ipc::IXPCClient& xpcClient, platform::IDaemonServiceStatus& serviceStatus, LogCategory log)
    : m_xpcClient(xpcClient), m_serviceStatus(serviceStatus), m_log(log) {}

QCoro::Task<> DaemonClient::shutdownSystem() {
  const platform::DaemonServiceStatus status = m_serviceStatus.status();
  if (status != platform::DaemonServiceStatus::enabled) {
    qCCritical(m_log(), "Daemon is not enabled. Status: %ld. Message will not be sent.", static_cast<long>(status));
    co_return;
  }
  // Connecting never fails towards us: without a daemon the link logs and drops the message.
  m_xpcClient.getServer();
  m_xpcClient.send(ipc::XPCMessage::shutdownSystem());
}

}  // namespace norv::core
