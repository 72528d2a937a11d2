#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandRunner.h"
#include "platform/DnsCacheFlusher.h"
#include "platform/Log.h"

namespace norv::platform::macos {

struct DNSCacheFlusherPaths {
  std::filesystem::path dscacheutil = "/usr/bin/dscacheutil";
  std::filesystem::path killall = "/usr/bin/killall";
};

// The macOS form: dscacheutil, a HUP to mDNSResponder, the helper killed, and
// the browsers' cache folders below the console user's home.
class DNSCacheFlusher final : public IDnsCacheFlusher {
 public:
  static const std::vector<std::string>& browserCacheFolders();

  DNSCacheFlusher(ICommandRunner& runner, LogSink log, std::optional<std::filesystem::path> home,
                  DNSCacheFlusherPaths paths = {});
  void flush() override;

 private:
  ICommandRunner& runner_;
  LogSink log_;
  std::optional<std::filesystem::path> home_;
  DNSCacheFlusherPaths paths_;
};

}  // namespace norv::platform::macos
