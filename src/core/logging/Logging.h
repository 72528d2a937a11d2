#pragma once

#include <QLoggingCategory>

#include "platform/Log.h"

namespace norv::core {

// A logger handed to a service: the function that gives its category.
using LogCategory = const QLoggingCategory& (*)();

// The lines of plain C++ code (platform forms, the daemon's blocking) into a
// category: debug, info and error as Qt's debug, info and critical.
platform::LogSink logSinkFor(LogCategory category);

}  // namespace norv::core

// The app's one logger, subsystem "com.brindlelabs.norv" and category "app": every
// line the app side writes is under "com.brindlelabs.norv.app", so one filter finds
// them all and none of the daemon's ("com.brindlelabs.norv.daemon.daemon").
Q_DECLARE_LOGGING_CATEGORY(lcNorvApp)
