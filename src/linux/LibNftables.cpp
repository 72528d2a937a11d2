#include "linux/LibNftables.h"

#include <nftables/libnftables.h>

#include <memory>

namespace norv::linux {

std::optional<std::string> runNftScriptInProcess(const std::string& script) {
  // A fresh context each time: it is cheap next to the netlink work, and holds no state between loads.
  std::unique_ptr<nft_ctx, decltype(&nft_ctx_free)> context(nft_ctx_new(NFT_CTX_DEFAULT), &nft_ctx_free);
  if (!context) return std::string("cannot create an nftables context");
  nft_ctx_buffer_output(context.get());
  nft_ctx_buffer_error(context.get());
  if (nft_run_cmd_from_buffer(context.get(), script.c_str()) == 0) return std::nullopt;
  const char* errors = nft_ctx_get_error_buffer(context.get());
  return std::string(errors && *errors ? errors : "nftables refused the rule set");
}

}  // namespace norv::linux
