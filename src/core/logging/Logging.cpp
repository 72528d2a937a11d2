#include "core/logging/Logging.h"

// Progress at info level and up; debug lines only when a filter rule asks for them.
Q_LOGGING_CATEGORY(lcNorvApp, "com.brindlelabs.norv.app", QtInfoMsg)
