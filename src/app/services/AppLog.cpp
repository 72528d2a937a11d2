#include "app/services/AppLog.h"

#include "core/logging/Logging.h"

Q_LOGGING_CATEGORY(lcNorvApp, "com.brindlelabs.norv.app", QtInfoMsg)

namespace norv::app {

platform::LogSink appLogSink() { return core::logSinkFor(&lcNorvApp); }

}  // namespace norv::app
