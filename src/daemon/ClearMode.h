#pragma once

#include "daemon/support/RootPaths.h"
#include "ports/CommandRunner.h"

namespace norv::daemon {

// Lifts everything the daemon puts in place, for the package's removal: our
// block of the hosts file (every other line stays byte for byte), the hosts
// file's backup once no block is left, files of writes cut short, our nftables
// table and the socket; then the name caches are flushed. Refuses while a
// daemon answers on the socket, since it would put the block back. Returns the
// exit status: 0 once nothing of ours is left, 1 otherwise (each failure logged).
int clearEverything(const RootPaths& root, ports::ICommandRunner& runner);

}  // namespace norv::daemon
