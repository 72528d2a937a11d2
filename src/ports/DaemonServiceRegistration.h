#pragma once

#include <functional>
#include <optional>
#include <string>

namespace norv::ports {

// Why the daemon's service could not be switched on.
struct ServiceRegistrationFailure {
  enum class Kind { requiresApproval, notFound, unknown };
  Kind kind = Kind::unknown;
  std::string description;  // the system's own words, for the log
};

// Switches the root daemon's service on, asking the user for the system's approval.
class IDaemonServiceRegistration {
 public:
  using Completion = std::function<void(std::optional<ServiceRegistrationFailure>)>;
  virtual ~IDaemonServiceRegistration() = default;
  // `done` gets nothing on success. Called once, later, from the event loop.
  virtual void registerService(Completion done) = 0;
};

}  // namespace norv::ports
