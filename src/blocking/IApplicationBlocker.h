#pragma once

#include <set>
#include <string>

namespace norv::blocking {

// Keeps a set of applications from running among the user's own processes.
class IApplicationBlocker {
 public:
  virtual ~IApplicationBlocker() = default;
  // Ends the running applications of the set, then each one that launches later.
  // While started, another start changes nothing: a new set needs stop, then start.
  virtual void start(const std::set<std::string>& applicationIds) = 0;
  virtual void stop() = 0;
};

}  // namespace norv::blocking
