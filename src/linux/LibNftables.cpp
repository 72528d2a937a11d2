#include "linux/LibNftables.h"

#include <dlfcn.h>
#include <nftables/libnftables.h>

#include <memory>
#include <string>
#include <type_traits>

namespace norv::linux {

namespace {

// Opened at the first rule set rather than linked: the daemon's start, which puts a stored
// session's block in the hosts file before any rule set, then maps six libraries fewer.
struct Library {
  decltype(&nft_ctx_new) contextNew = nullptr;
  decltype(&nft_ctx_free) contextFree = nullptr;
  decltype(&nft_ctx_buffer_output) bufferOutput = nullptr;
  decltype(&nft_ctx_buffer_error) bufferError = nullptr;
  decltype(&nft_run_cmd_from_buffer) runFromBuffer = nullptr;
  decltype(&nft_ctx_get_error_buffer) errorBuffer = nullptr;
  std::string error;

  Library() {
    void* handle = ::dlopen("libnftables.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = ::dlerror();
      error = std::string("cannot load libnftables: ") + (why ? why : "not found");
      return;
    }
    const auto bind = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
      if (!function && error.empty()) error = std::string("libnftables has no ") + name;
    };
    bind(contextNew, "nft_ctx_new");
    bind(contextFree, "nft_ctx_free");
    bind(bufferOutput, "nft_ctx_buffer_output");
    bind(bufferError, "nft_ctx_buffer_error");
    bind(runFromBuffer, "nft_run_cmd_from_buffer");
    bind(errorBuffer, "nft_ctx_get_error_buffer");
  }
};

const Library& library() {
  static const Library loaded;  // never closed: the daemon loads rule sets for its whole life
  return loaded;
}

}  // namespace

std::optional<std::string> runNftScriptInProcess(const std::string& script) {
  const Library& nft = library();
  if (!nft.error.empty()) return nft.error;
  // A fresh context each time: it is cheap next to the netlink work, and holds no state between loads.
  std::unique_ptr<nft_ctx, decltype(&nft_ctx_free)> context(nft.contextNew(NFT_CTX_DEFAULT), nft.contextFree);
  if (!context) return std::string("cannot create an nftables context");
  nft.bufferOutput(context.get());
  nft.bufferError(context.get());
  if (nft.runFromBuffer(context.get(), script.c_str()) == 0) return std::nullopt;
  const char* errors = nft.errorBuffer(context.get());
  return std::string(errors && *errors ? errors : "nftables refused the rule set");
}

}  // namespace norv::linux
