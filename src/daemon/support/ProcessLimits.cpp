/*
 * Raises the soft open-file limit to the hard limit. Returns 0 when the limits cannot be read,
 * otherwise the soft limit in force.
 */
#include "daemon/support/ProcessLimits.h"

namespace norv::daemon {

rlim_t raiseOpenFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) return raised.rlim_cur;
  }
  return limit.rlim_cur;
}

}  // namespace norv::daemon
