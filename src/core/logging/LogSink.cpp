#include <QString>

#include "core/logging/Logging.h"

// Apart from the category the app defines, so a program links one without the other.
namespace norv::core {

platform::LogSink logSinkFor(LogCategory category) {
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

}  // namespace norv::core
