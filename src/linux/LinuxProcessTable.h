#pragma once

#include "ports/Processes.h"

#include <sys/types.h>
#include <filesystem>
#include <optional>

namespace norv::linux {

// The executable process `pid` runs, read from its "exe" link under `procRoot`; one replaced on
// disk while it runs (an upgrade) reads "<path> (deleted)", named here by its path. None when the
// link cannot be read (another user's process, or gone).
std::optional<std::filesystem::path> runningExecutable(const std::filesystem::path& procRoot, pid_t pid);

// /proc (or a folder laid out like it) with pidfd signalling.
class LinuxProcessTable final : public ports::IProcessTable {
 public:
  explicit LinuxProcessTable(std::filesystem::path procRoot = "/proc");
  std::vector<pid_t> processIds() override;
  std::unique_ptr<ports::IProcessHandle> open(pid_t pid) override;
  bool isOwnedBy(pid_t pid, uid_t uid) override;

 private:
  std::filesystem::path procRoot_;
};

}  // namespace norv::linux
