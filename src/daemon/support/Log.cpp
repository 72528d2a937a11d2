/*
 * Defines the daemon's logging category, enabled from info level upward.
 */
#include "daemon/support/Log.h"

namespace norv::daemon {
Q_LOGGING_CATEGORY(lcDaemon, "com.brindlelabs.norv.daemon.daemon", QtInfoMsg)
const QLoggingCategory& daemonLog() { return lcDaemon(); }

}  // namespace norv::daemon
