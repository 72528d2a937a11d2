/*
 * Flushes the Linux resolver cache and then clears browser cache folders below the console user's
 * home. flush picks at most one resolver: systemd-resolved when its socket exists and resolvectl
 * is executable, otherwise nscd under the same test, otherwise none. runCommand turns a non-zero
 * exit into DNSCacheFlushError, so a failed resolver flush ends flush before the browser step and
 * the final log line.
 */
#include "platform/linux/LinuxDnsCacheFlusher.h"

#include <unistd.h>

namespace norv::platform {
namespace {

// The error_code overload turns a permission or lookup error into false instead of an exception,
// so the resolver then counts as absent.
bool pathExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// access tests against the process's real user and group IDs, so a tool present but not runnable
// by this process is skipped.
bool isExecutable(const std::filesystem::path& path) { return ::access(path.c_str(), X_OK) == 0; }

}  // namespace

// Paths are relative to the user's home; the static list is built once and shared by every call.
const std::vector<std::string>& LinuxDnsCacheFlusher::browserCacheFolders() {
  static const std::vector<std::string> kFolders{
      ".cache/google-chrome/Default",
      ".cache/chromium/Default",
      ".cache/mozilla/firefox",
  };
  return kFolders;
}

LinuxDnsCacheFlusher::LinuxDnsCacheFlusher(ICommandRunner& runner, LogSink log,
                                           std::optional<std::filesystem::path> home, LinuxDnsCachePaths paths)
    : runner_(runner), log_(std::move(log)), home_(std::move(home)), paths_(std::move(paths)) {}

void LinuxDnsCacheFlusher::runCommand(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  // Each resolver command is given 30 seconds; the thrown error carries the command line, exit
  // status and standard error text.
  auto result = runner_.run(program, arguments, CommandOptions{std::nullopt, std::chrono::seconds(30)});
  if (result.exitStatus != 0) throw DNSCacheFlushError(commandLine(program, arguments), result.exitStatus, result.stderrText);
}

void LinuxDnsCacheFlusher::flush() {
  logTo(log_, LogLevel::info, "Flushing DNS caches for immediate blocking...");
  // systemd-resolved wins when both resolvers are present; nscd is then left untouched.
  if (pathExists(paths_.resolvedSocket) && isExecutable(paths_.resolvectl)) {
    logTo(log_, LogLevel::debug, "Flushing systemd-resolved cache with resolvectl...");
    runCommand(paths_.resolvectl, {"flush-caches"});
  } else if (pathExists(paths_.nscdSocket) && isExecutable(paths_.nscd)) {
    logTo(log_, LogLevel::debug, "Flushing nscd hosts cache...");
    runCommand(paths_.nscd, {"-i", "hosts"});
  } else {
    logTo(log_, LogLevel::debug, "No caching resolver runs; nothing to flush.");
  }
  if (home_)
    clearBrowserCaches(*home_, browserCacheFolders(), log_);
  else
    logTo(log_, LogLevel::debug, "No console user home; browser caches left alone.");
  logTo(log_, LogLevel::info, "DNS cache flush completed successfully");
}

}  // namespace norv::platform
