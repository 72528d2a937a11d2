#pragma once

#include <QLoggingCategory>

// Logging categories of the app-side services ("com.brindlelabs.norv.<category>").
Q_DECLARE_LOGGING_CATEGORY(lcNorvAccount)
Q_DECLARE_LOGGING_CATEGORY(lcNorvAnalytics)
Q_DECLARE_LOGGING_CATEGORY(lcNorvDaemonClient)
Q_DECLARE_LOGGING_CATEGORY(lcNorvUseCases)
