#pragma once

#include <QLoggingCategory>

#include "platform/Log.h"

namespace norv::daemon {
// The daemon's one logger: subsystem "com.brindlelabs.norv.daemon", category "daemon".
const QLoggingCategory& daemonLog();

// Log lines of the plain C++ parts (platform forms, website blocking), into a
// Qt logging category.
platform::LogSink makeLogSink(const QLoggingCategory& (*category)());
}  // namespace norv::daemon
