/*
 * Writes agent errors to a Qt logging category at critical level, passing each through "%s".
 */
#include "agent/SystemServices.h"

#include <QLoggingCategory>

namespace norv::agent {
namespace {
Q_LOGGING_CATEGORY(lcAgent, "com.brindlelabs.norv.agent.agent")
}

void QtAgentLog::error(const std::string& message) { qCCritical(lcAgent, "%s", message.c_str()); }

}  // namespace norv::agent
