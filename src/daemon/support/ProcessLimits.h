#pragma once

#include <sys/resource.h>

namespace norv::daemon {

// Raises this process's soft limit of open descriptors to its hard limit
// (systemd starts services at 1,024) and gives the soft limit now in force.
rlim_t raiseOpenFileLimit();

}  // namespace norv::daemon
