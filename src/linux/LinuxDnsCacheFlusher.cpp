/*
 * Flushes the one caching resolver it finds, systemd-resolved before nscd. A resolver counts as
 * found when its socket exists and its client can be executed. Each client runs through
 * runFlushCommand with the shared options. Browser cache clearing is then either handed to a
 * BrowserCacheClearing object or done by finishFlush.
 */
#include "linux/LinuxDnsCacheFlusher.h"

#include "linux/BrowserCacheClearing.h"
#include "linux/DnsFlushSteps.h"

#include <unistd.h>

namespace norv::linux {
namespace {

const ports::CommandOptions kFlushCommandOptions{std::nullopt, std::chrono::seconds(30)};

bool pathExists(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code overload turns a permission or lookup failure into false instead of an
  // exception.
  return std::filesystem::exists(path, ec);
}

// access() checks with this process's real user and group ids.
bool isExecutable(const std::filesystem::path& path) { return ::access(path.c_str(), X_OK) == 0; }

}  // namespace

const std::vector<std::string>& LinuxDnsCacheFlusher::browserCacheFolders() {
  static const std::vector<std::string> kFolders{
      ".cache/google-chrome/Default",
      ".cache/chromium/Default",
      ".cache/mozilla/firefox",
  };
  return kFolders;
}

LinuxDnsCacheFlusher::LinuxDnsCacheFlusher(ports::ICommandRunner& runner, ports::LogSink log,
                                           std::optional<std::filesystem::path> home, LinuxDnsCachePaths paths,
                                           BrowserCacheClearing* clearing)
    : runner_(runner), log_(std::move(log)), home_(std::move(home)), paths_(std::move(paths)), clearing_(clearing) {}

void LinuxDnsCacheFlusher::flush() {
  ports::logTo(log_, ports::LogLevel::info, "Flushing DNS caches for immediate blocking...");
  if (pathExists(paths_.resolvedSocket) && isExecutable(paths_.resolvectl)) {
    ports::logTo(log_, ports::LogLevel::debug, "Flushing systemd-resolved cache with resolvectl...");
    // Only one resolver is flushed; when both sockets exist, nscd is left alone.
    runFlushCommand(runner_, paths_.resolvectl, {"flush-caches"}, kFlushCommandOptions);
  } else if (pathExists(paths_.nscdSocket) && isExecutable(paths_.nscd)) {
    ports::logTo(log_, ports::LogLevel::debug, "Flushing nscd hosts cache...");
    runFlushCommand(runner_, paths_.nscd, {"-i", "hosts"}, kFlushCommandOptions);
  } else {
    ports::logTo(log_, ports::LogLevel::debug, "No caching resolver runs; nothing to flush.");
  }
  // With a clearing object, the flush only asks for clearing and logs completion at once, without
  // waiting for the folders.
  if (clearing_) {
    clearing_->request();
    ports::logTo(log_, ports::LogLevel::info, "DNS cache flush completed successfully");
    return;
  }
  // Without one, finishFlush gets the home folder, which may be none, and the folder list.
  finishFlush(home_, browserCacheFolders(), log_);
}

}  // namespace norv::linux
