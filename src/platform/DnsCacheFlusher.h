#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/CommandRunner.h"
#include "platform/Log.h"

namespace norv::platform {

// Empties the system's name caches and the browsers' cache folders, so a new
// hosts block or filter table takes effect at once. Throws on a failed command.
class IDnsCacheFlusher {
 public:
  virtual ~IDnsCacheFlusher() = default;
  virtual void flush() = 0;
};

// Removes home/relative for every relative folder, in order, never following a
// symlink on the way (a link in the user's home could point anywhere). Logs
// "Cleared cache at: <folder>" or "Could not clear cache at <folder>: <why>".
void clearBrowserCaches(const std::filesystem::path& home, const std::vector<std::string>& relativeFolders,
                        const LogSink& log);

// Removes `relative` below the folder `base` with everything in it, without
// following symlinks (a symlink is removed, not its target). Throws std::system_error.
void removeTreeNoFollow(const std::filesystem::path& base, const std::filesystem::path& relative);

}  // namespace norv::platform

namespace norv::platform {

// A flush command that ran and exited non-zero.
class DNSCacheFlushError : public std::runtime_error {
 public:
  DNSCacheFlushError(std::string cmd, int code, std::string stderrText);
  const std::string& cmd() const { return cmd_; }
  int code() const { return code_; }
  const std::string& stderrText() const { return stderr_; }

 private:
  std::string cmd_;
  int code_;
  std::string stderr_;
};

// Runs one flush command; a non-zero exit throws DNSCacheFlushError.
void runFlushCommand(ICommandRunner& runner, const std::filesystem::path& program,
                     const std::vector<std::string>& arguments, const CommandOptions& options = {});

// The last steps of every flush: the browser folders below the console user's
// home (without one they are left alone), then the completion line.
void finishFlush(const std::optional<std::filesystem::path>& home, const std::vector<std::string>& browserFolders,
                 const LogSink& log);

}  // namespace norv::platform
