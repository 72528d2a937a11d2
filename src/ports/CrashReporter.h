#pragma once

// Where failures the user never sees are reported. Nothing leaves the machine.

#include <string>

namespace norv::ports {

class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  // Called once at launch, before anything is reported.
  virtual void start() = 0;
  // Records one failure (a short description, never a secret).
  virtual void report(const std::string& description) = 0;
};

}  // namespace norv::ports
