/*
 * Keeps failure reports as lines in one file. report creates the folder if needed and opens
 * reports.log for appending, with owner-only permission on creation. It empties the file first
 * when the file has grown past kMaxFileSize, then writes one timestamped line. The timestamp
 * source can be supplied; otherwise UTC time is used. Failures to open or write go to the log
 * sink.
 */
#include "linux/LocalCrashReporter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace norv::linux {

namespace {

std::string utcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  // The fixed format needs 20 characters plus the terminator, which fits in 32.
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

// One line per report: a description cannot forge the next entry.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

LocalCrashReporter::LocalCrashReporter(std::filesystem::path folder, ports::LogSink log,
                                       std::function<std::string()> timestamp)
    : folder_(std::move(folder)), log_(std::move(log)), timestamp_(timestamp ? std::move(timestamp) : utcNow) {}

std::filesystem::path LocalCrashReporter::defaultFolder(const std::filesystem::path& home) {
  const char* state = std::getenv("XDG_STATE_HOME");
  const std::filesystem::path base =
      (state && state[0] == '/') ? std::filesystem::path(state) : home / ".local" / "state";
  return base / "com.brindlelabs.norv" / "crash-reports";
}

void LocalCrashReporter::start() {
  ports::logTo(log_, ports::LogLevel::info, "Failure reports are kept in " + folder_.string());
}

void LocalCrashReporter::report(const std::string& description) {
  std::error_code ec;
  // An error here is not checked; the open below then fails and is logged.
  std::filesystem::create_directories(folder_, ec);
  const std::string file = reportFile().string();
  struct stat st {};
  // A full log starts again rather than growing without end.
  const int truncate = (::lstat(file.c_str(), &st) == 0 && st.st_size > off_t(kMaxFileSize)) ? O_TRUNC : 0;
  // O_NOFOLLOW makes the open fail when reports.log is a link; O_APPEND puts every write at the
  // end.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | truncate, 0600);
  if (fd < 0) {
    ports::logTo(log_, ports::LogLevel::error, "Cannot record a failure report: " + std::string(std::strerror(errno)));
    return;
  }
  const std::string line = timestamp_() + " " + oneLine(description) + "\n";
  // A short write counts as a failure.
  if (::write(fd, line.data(), line.size()) != ssize_t(line.size()))
    ports::logTo(log_, ports::LogLevel::error, "Cannot record a failure report: " + std::string(std::strerror(errno)));
  ::close(fd);
}

}  // namespace norv::linux
