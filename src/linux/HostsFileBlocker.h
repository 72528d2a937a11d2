#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ports/FileChangeMonitor.h"
#include "ports/Log.h"

namespace norv::linux {

class HostsFileBlockerDelegate {
 public:
  virtual ~HostsFileBlockerDelegate() = default;
  // Someone else changed the hosts file; called on the monitor's thread.
  virtual void hostsFileNeedsReinstall() = 0;
};

// DaemonError.hostsFileError
class HostsFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HostsFilePaths {
  std::filesystem::path hosts = "/etc/hosts";
  std::filesystem::path backup = "/etc/hosts.norv.backup";
  // The most our block may take; a longer one is refused whole.
  std::size_t maxBlockBytes = 12 * 1024 * 1024;
};

// Keeps one marked block of "0.0.0.0 <name>" and ":: <name>" lines at the end
// of the hosts file, leaving every other line as it is.
class HostsFileBlocker {
 public:
  static constexpr const char* kBlockStartMarker = "# Norv Block Start";
  static constexpr const char* kBlockEndMarker = "# Norv Block End";
  // A larger hosts file is neither read nor rewritten (logged as such).
  static constexpr std::size_t kMaxHostsFileBytes = 64 * 1024 * 1024;

  HostsFileBlocker(ports::IFileChangeMonitor& monitor, ports::LogSink log, HostsFilePaths paths = {});
  ~HostsFileBlocker();

  // Non-owning; the manager sets itself.
  void setDelegate(HostsFileBlockerDelegate* delegate);
  ports::IFileChangeMonitor& integrityMonitor() { return monitor_; }
  const HostsFilePaths& paths() const { return paths_; }

  // Backs the file up once, replaces our block with one for `domains` and
  // watches the file. Throws HostsFileError, the file then as it was: a block
  // over `maxBlockBytes`, or one that would take the file past what the daemon
  // reads back, is refused whole.
  void install(const std::vector<std::string>& domains);
  // Takes our block(s) out of a hosts file of any size. Throws std::system_error
  // when the file cannot be written.
  void removeBlock();
  // Whether our block, or a start marker without its end, is in the file.
  bool holdsMarkers() const;
  // Called by the monitor.
  void hostsFileDidChange();
  // Removes what writes of the hosts file and its backup cut short by a kill
  // left behind; gives how many files. For start-up, before any write.
  std::size_t removeStaleTemporaryFiles();

  // The file text without our block(s): markers count only as whole (trimmed)
  // lines; line ends are kept as they were. An unmatched start marker removes
  // nothing and sets `unmatchedStart`.
  static std::string withoutBlock(std::string_view text, bool* unmatchedStart = nullptr);
  // The same as the parts of `text` to keep, in order: [offset, length).
  static std::vector<std::pair<std::size_t, std::size_t>> keptParts(std::string_view text,
                                                                    bool* unmatchedStart = nullptr);
  // `text` followed by a line feed and our block, domains in ascending order.
  static std::string withBlock(const std::string& text, const std::vector<std::string>& domains);

 private:
  void backupIfNeeded();
  std::optional<std::string> readHosts() const;
  void write(const std::string& text);
  void logUnmatchedStart() const;
  // Gives `use` the hosts file's text, mapped; false when there is no such file.
  bool withMappedHosts(const std::function<void(std::string_view)>& use) const;

  ports::IFileChangeMonitor& monitor_;
  ports::LogSink log_;
  HostsFilePaths paths_;
  std::mutex mutex_;
  HostsFileBlockerDelegate* delegate_ = nullptr;
  // What our last write left in the file: an event that finds exactly this was our own.
  std::optional<std::string> lastWritten_;
};

}  // namespace norv::linux
