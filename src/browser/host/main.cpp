// The native messaging host the browsers start for the Norv extension: relays between
// the extension (standard input and output) and the app's socket in the runtime folder.

#include <csignal>
#include <cstdio>
#include <string>

#include "browser/host/HostRelay.h"
#include "browser/relay/RelayProtocol.h"

int main() {
  std::signal(SIGPIPE, SIG_IGN);
  // The browser passes the caller's origin or manifest; its host manifest already says who may start us.
  const auto log = [](const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", norv::browser::kHostName.data(), line.c_str());
  };
  norv::browser::HostOptions options;
  options.socketPath = norv::browser::relaySocketPathFromEnvironment();
  options.log = log;
  if (options.socketPath.empty()) {
    log("no runtime folder (XDG_RUNTIME_DIR) to find the app's socket in");
    return 1;
  }
  return norv::browser::runHost(options);
}
