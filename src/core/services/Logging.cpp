/*
 * Defines the logging categories the app-side services log under.
 */
#include "core/services/Logging.h"

Q_LOGGING_CATEGORY(lcNorvAccount, "com.brindlelabs.norv.account")
Q_LOGGING_CATEGORY(lcNorvAnalytics, "com.brindlelabs.norv.analytics")
Q_LOGGING_CATEGORY(lcNorvDaemonClient, "com.brindlelabs.norv.daemonClient")
Q_LOGGING_CATEGORY(lcNorvUseCases, "com.brindlelabs.norv.useCases")
