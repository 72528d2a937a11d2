#pragma once

// Failure reports appended, one dated line each, to <folder>/reports.log (0600).
// The folder is normally $XDG_STATE_HOME/com.brindlelabs.norv/crash-reports.

#include <filesystem>
#include <functional>

#include "ports/CrashReporter.h"
#include "ports/Log.h"

namespace norv::linux {

class LocalCrashReporter final : public ports::ICrashReporter {
 public:
  static constexpr std::size_t kMaxFileSize = 1024 * 1024;  // older lines are dropped beyond this

  explicit LocalCrashReporter(std::filesystem::path folder, ports::LogSink log = {},
                              std::function<std::string()> timestamp = {});

  void start() override;
  void report(const std::string& description) override;

  std::filesystem::path reportFile() const { return folder_ / "reports.log"; }

  // <XDG_STATE_HOME or home/.local/state>/com.brindlelabs.norv/crash-reports
  static std::filesystem::path defaultFolder(const std::filesystem::path& home);

 private:
  std::filesystem::path folder_;
  ports::LogSink log_;
  std::function<std::string()> timestamp_;
};

}  // namespace norv::linux
