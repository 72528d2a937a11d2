#pragma once

// The failure-report port for tests: keeps what was reported.

#include <string>
#include <vector>

#include "ports/CrashReporter.h"

namespace norv::test {

struct RecordingCrashReporter final : ports::ICrashReporter {
  std::vector<std::string> reports;
  void start() override {}
  void report(const std::string& description) override { reports.push_back(description); }
};

}  // namespace norv::test
