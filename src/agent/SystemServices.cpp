#include "agent/SystemServices.h"

#include <QLoggingCategory>

#include <thread>

namespace norv::agent {
namespace {
Q_LOGGING_CATEGORY(lcAgent, "com.brindlelabs.norv.agent.agent")
}

void ThreadSleepClock::sleepFor(std::chrono::milliseconds duration) {
  // sleep_for goes on after a signal interrupted it.
  std::this_thread::sleep_for(duration);
}

void QtAgentLog::error(const std::string& message) { qCCritical(lcAgent, "%s", message.c_str()); }

}  // namespace norv::agent
