#pragma once

#include <QLoggingCategory>

namespace norv::daemon {
// The daemon's one logger: subsystem "com.brindlelabs.norv.daemon", category "daemon".
const QLoggingCategory& daemonLog();
}  // namespace norv::daemon
