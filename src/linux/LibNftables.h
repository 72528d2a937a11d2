#pragma once

#include <optional>
#include <string>

namespace norv::linux {

// Runs an nft script in this process (Debian's libnftables), as "nft -f" would:
// one transaction, applied whole or not at all. Gives nothing on success, or
// nft's error text. Needs CAP_NET_ADMIN in the caller's network namespace.
std::optional<std::string> runNftScriptInProcess(const std::string& script);

}  // namespace norv::linux
