/*
 * Wraps the app's lcNorvApp category in a ports log sink.
 */
#include "shell/AppLog.h"

namespace norv::shell {

ports::LogSink appLogSink() { return core::logSinkFor(&lcNorvApp); }

}  // namespace norv::shell
