#include "daemon/support/Log.h"

#include <QString>

namespace norv::daemon {
Q_LOGGING_CATEGORY(lcDaemon, "com.brindlelabs.norv.daemon.daemon", QtInfoMsg)
const QLoggingCategory& daemonLog() { return lcDaemon(); }

platform::LogSink makeLogSink(const QLoggingCategory& (*category)()) {
  return [category](platform::LogLevel level, const std::string& line) {
    const QString text = QString::fromStdString(line);
    switch (level) {
      case platform::LogLevel::debug:
        qCDebug(category).noquote() << text;
        break;
      case platform::LogLevel::info:
        qCInfo(category).noquote() << text;
        break;
      case platform::LogLevel::error:
        qCCritical(category).noquote() << text;
        break;
    }
  };
}

}  // namespace norv::daemon
