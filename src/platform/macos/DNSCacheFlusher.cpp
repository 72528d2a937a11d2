/*
 * Flushes macOS name caches in a fixed order and then hands the browser cache folders to
 * finishFlush. dscacheutil and the HUP to mDNSResponder must succeed; only the helper's kill may
 * fail quietly.
 */
#include "platform/macos/DNSCacheFlusher.h"

#include "platform/common/DnsFlushSteps.h"

namespace norv::platform {

namespace macos {

// Paths are relative to the user's home; Safari appears twice, once for its plain caches and once
// for its sandbox container.
const std::vector<std::string>& DNSCacheFlusher::browserCacheFolders() {
  static const std::vector<std::string> kFolders{
      "Library/Caches/Google/Chrome/Default",
      "Library/Caches/Google/Chrome/com.google.Chrome",
      "Library/Caches/Firefox/Profiles",
      "Library/Caches/com.apple.Safari",
      "Library/Containers/com.apple.Safari/Data/Library/Caches",
  };
  return kFolders;
}

DNSCacheFlusher::DNSCacheFlusher(ICommandRunner& runner, LogSink log, std::optional<std::filesystem::path> home,
                                 DNSCacheFlusherPaths paths)
    : runner_(runner), log_(std::move(log)), home_(std::move(home)), paths_(std::move(paths)) {}

void DNSCacheFlusher::flush() {
  logTo(log_, LogLevel::info, "Flushing DNS caches for immediate blocking...");
  logTo(log_, LogLevel::debug, "Flushing system DNS cache with dscacheutil...");
  // An exception thrown by either of the first two commands leaves flush, so later steps and the
  // browser caches are skipped.
  runFlushCommand(runner_, paths_.dscacheutil, {"-flushcache"});
  logTo(log_, LogLevel::debug, "Restarting mDNSResponder...");
  runFlushCommand(runner_, paths_.killall, {"-HUP", "mDNSResponder"});
  logTo(log_, LogLevel::debug, "Killing mDNSResponderHelper...");
  try {
    // killall exits non-zero when no process matches, so a missing helper is only logged; other
    // exception types still propagate.
    runFlushCommand(runner_, paths_.killall, {"mDNSResponderHelper"});
  } catch (const DNSCacheFlushError&) {
    logTo(log_, LogLevel::debug, "mDNSResponderHelper not found (this is expected if not running)");
  }
  finishFlush(home_, browserCacheFolders(), log_);
}

}  // namespace macos
}  // namespace norv::platform
