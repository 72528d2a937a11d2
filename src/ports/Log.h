#pragma once

#include <functional>
#include <string>

namespace norv::ports {

enum class LogLevel { debug, info, error };

// Where the plain C++ platform code sends its log lines; the daemon routes
// them to its own logging category. An empty sink drops them.
using LogSink = std::function<void(LogLevel, const std::string&)>;

inline void logTo(const LogSink& sink, LogLevel level, const std::string& message) {
  if (sink) sink(level, message);
}

}  // namespace norv::ports
