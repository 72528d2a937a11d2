#pragma once

#include <QLoggingCategory>

#include "platform/Log.h"

// The app's own log lines: subsystem "com.brindlelabs.norv", category "app".
Q_DECLARE_LOGGING_CATEGORY(lcNorvApp)

namespace norv::app {
// Sends the platform code's lines to the app's category.
platform::LogSink appLogSink();
}  // namespace norv::app
