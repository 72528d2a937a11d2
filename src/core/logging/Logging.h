#pragma once

#include <QLoggingCategory>

#include "ports/Log.h"

namespace norv::core {

// A logger handed to a service: the function that gives its category.
using LogCategory = const QLoggingCategory& (*)();

// The lines of plain C++ code (platform forms, the daemon's blocking) into a
// category: debug, info and error as Qt's debug, info and critical.
ports::LogSink logSinkFor(LogCategory category);

}  // namespace norv::core

// The app's categories, all of them here: every line the app side writes is under
// "com.brindlelabs.norv.app" or one of its parts, so the one rule
// "com.brindlelabs.norv.app*" finds them all and none of the daemon's
// ("com.brindlelabs.norv.daemon.daemon") or the agent's. Info and up by default.
Q_DECLARE_LOGGING_CATEGORY(lcNorvApp)       // com.brindlelabs.norv.app
Q_DECLARE_LOGGING_CATEGORY(lcNorvLink)      // com.brindlelabs.norv.app.link: the daemon link
Q_DECLARE_LOGGING_CATEGORY(lcNorvScreens)   // com.brindlelabs.norv.app.screens: the settings panes
Q_DECLARE_LOGGING_CATEGORY(lcNorvCamera)    // com.brindlelabs.norv.app.camera
Q_DECLARE_LOGGING_CATEGORY(lcNorvPosture)   // com.brindlelabs.norv.app.posture
Q_DECLARE_LOGGING_CATEGORY(lcNorvExercise)  // com.brindlelabs.norv.app.exercise
