#include "shell/AppLog.h"

namespace norv::shell {

platform::LogSink appLogSink() { return core::logSinkFor(&lcNorvApp); }

}  // namespace norv::shell
