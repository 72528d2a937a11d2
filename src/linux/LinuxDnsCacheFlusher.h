#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ports/CommandRunner.h"
#include "ports/DnsCacheFlusher.h"
#include "ports/Log.h"

namespace norv::linux {

struct LinuxDnsCachePaths {
  std::filesystem::path resolvectl = "/usr/bin/resolvectl";
  // Present while systemd-resolved runs.
  std::filesystem::path resolvedSocket = "/run/systemd/resolve/io.systemd.Resolve";
  std::filesystem::path nscd = "/usr/sbin/nscd";
  // Present while nscd runs.
  std::filesystem::path nscdSocket = "/var/run/nscd/socket";
};

class BrowserCacheClearing;

// The Linux form: systemd-resolved's cache, else nscd's hosts cache, else
// nothing (no caching resolver is not a failure); then the console user's
// Chromium, Chrome and Firefox cache folders: by `clearing`, on its own thread,
// when given (the flush then only asks for it), else before flush() returns.
class LinuxDnsCacheFlusher final : public ports::IDnsCacheFlusher {
 public:
  static const std::vector<std::string>& browserCacheFolders();

  LinuxDnsCacheFlusher(ports::ICommandRunner& runner, ports::LogSink log, std::optional<std::filesystem::path> home,
                       LinuxDnsCachePaths paths = {}, BrowserCacheClearing* clearing = nullptr);
  void flush() override;

 private:
  ports::ICommandRunner& runner_;
  ports::LogSink log_;
  std::optional<std::filesystem::path> home_;
  LinuxDnsCachePaths paths_;
  BrowserCacheClearing* clearing_;
};

}  // namespace norv::linux
