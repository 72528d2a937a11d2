#pragma once

#include "core/logging/Logging.h"
#include "ports/Log.h"

namespace norv::shell {
// Sends the platform code's lines to the app's category.
ports::LogSink appLogSink();
}  // namespace norv::shell
