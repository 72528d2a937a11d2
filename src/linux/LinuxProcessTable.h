#pragma once

#include "ports/Processes.h"

#include <filesystem>

namespace norv::platform {

// /proc (or a folder laid out like it) with pidfd signalling.
class LinuxProcessTable final : public IProcessTable {
 public:
  explicit LinuxProcessTable(std::filesystem::path procRoot = "/proc");
  std::vector<pid_t> processIds() override;
  std::unique_ptr<IProcessHandle> open(pid_t pid) override;
  bool isOwnedBy(pid_t pid, uid_t uid) override;

 private:
  std::filesystem::path procRoot_;
};

}  // namespace norv::platform
