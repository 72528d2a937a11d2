#pragma once

#include <stdexcept>
#include <string>

namespace norv::ports {

// Empties the system's name caches and the browsers' cache folders, so a new
// hosts block or filter table takes effect at once. Throws on a failed command
// (DNSCacheFlushError, or std::system_error when a tool cannot be started).
class IDnsCacheFlusher {
 public:
  virtual ~IDnsCacheFlusher() = default;
  virtual void flush() = 0;
};

// A flush command that ran and exited non-zero.
class DNSCacheFlushError : public std::runtime_error {
 public:
  DNSCacheFlushError(std::string cmd, int code, std::string stderrText)
      : std::runtime_error("DNS flush command failed (" + std::to_string(code) + "): " + cmd + "\n" + stderrText),
        cmd_(std::move(cmd)),
        code_(code),
        stderr_(std::move(stderrText)) {}
  const std::string& cmd() const { return cmd_; }
  int code() const { return code_; }
  const std::string& stderrText() const { return stderr_; }

 private:
  std::string cmd_;
  int code_;
  std::string stderr_;
};

}  // namespace norv::ports
