#pragma once

#include <filesystem>
#include <string>

#include "tests/support/TestEnvironment.h"

namespace norv::test {

// A stand-in for systemctl that records its calls beside itself and answers
// `is-enabled` with `state` (systemctl's exit code: 0 for "enabled", else 1).
inline void writeFakeSystemctl(const std::filesystem::path& path, const std::string& state) {
  writeFile(path, "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/systemctl-calls\"\necho " + state + "\nexit " +
                      (state == "enabled" ? "0" : "1") + "\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

}  // namespace norv::test
