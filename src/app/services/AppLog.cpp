#include "app/services/AppLog.h"

namespace norv::app {

platform::LogSink appLogSink() {
  return [](platform::LogLevel level, const std::string& message) {
    const QString text = QString::fromStdString(message);
    switch (level) {
      case platform::LogLevel::debug:
        qCDebug(lcNorvApp).noquote() << text;
        break;
      case platform::LogLevel::info:
        qCInfo(lcNorvApp).noquote() << text;
        break;
      case platform::LogLevel::error:
        qCCritical(lcNorvApp).noquote() << text;
        break;
    }
  };
}

}  // namespace norv::app
