#include "app/services/AppLog.h"

namespace norv::app {

// Routes the platform layer's log lines into the app's lcNorvApp category.
platform::LogSink appLogSink() { return core::logSinkFor(&lcNorvApp); }

}  // namespace norv::app
