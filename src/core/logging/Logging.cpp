/*
 * Defines the app's logging categories, each enabled from info level by default, and maps the
 * ports' three log levels onto Qt's category macros so plain C++ code can write into them.
 */
#include "core/logging/Logging.h"

#include <QString>

// Progress at info level and up; debug lines only when a filter rule asks for them.
Q_LOGGING_CATEGORY(lcNorvApp, "com.brindlelabs.norv.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNorvLink, "com.brindlelabs.norv.app.link", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNorvScreens, "com.brindlelabs.norv.app.screens", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNorvCamera, "com.brindlelabs.norv.app.camera", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNorvPosture, "com.brindlelabs.norv.app.posture", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNorvExercise, "com.brindlelabs.norv.app.exercise", QtInfoMsg)

namespace norv::core {

// Only the category function pointer is captured, so the sink can be copied and kept freely;
// noquote() makes Qt print the line without adding quotes or escapes around it.
ports::LogSink logSinkFor(LogCategory category) {
  return [category](ports::LogLevel level, const std::string& line) {
    const QString text = QString::fromStdString(line);
    switch (level) {
      case ports::LogLevel::debug:
        qCDebug(category).noquote() << text;
        break;
      case ports::LogLevel::info:
        qCInfo(category).noquote() << text;
        break;
      case ports::LogLevel::error:
        qCCritical(category).noquote() << text;
        break;
    }
  };
}

}  // namespace norv::core
