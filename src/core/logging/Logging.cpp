#include "core/logging/Logging.h"

Q_LOGGING_CATEGORY(lcNorvApp, "com.brindlelabs.norv.app")
