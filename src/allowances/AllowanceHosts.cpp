/*
 * Reduces addresses to the host a daily budget is kept under, using libpsl's public suffix list,
 * and tells whole-site allowances from page allowances.
 */
#include "allowances/AllowanceHosts.h"

#include "core/domain/BlockList.h"

#include <arpa/inet.h>

#include <libpsl.h>

namespace norv::allowances {
namespace {

bool isIpAddress(const std::string& host) {
  unsigned char bytes[16];
  return ::inet_pton(AF_INET, host.c_str(), bytes) == 1 || ::inet_pton(AF_INET6, host.c_str(), bytes) == 1;
}

}  // namespace

// ownsPsl_ is set only when psl_latest returned a context, so the destructor frees only that one
// and never the built-in list.
AllowanceHosts::AllowanceHosts() : psl_(psl_latest(nullptr)), ownsPsl_(psl_ != nullptr) {
  if (!psl_) psl_ = psl_builtin();
}

AllowanceHosts::~AllowanceHosts() {
  if (ownsPsl_) psl_free(const_cast<psl_ctx_st*>(psl_));
}

std::optional<std::string> AllowanceHosts::normalizedHost(std::string_view address) const {
  const auto parsed = core::parseAddress(address);
  if (!parsed) return std::nullopt;
  std::string host = parsed->host;
  if (isIpAddress(host)) return host;
  if (host.starts_with("www.")) host.erase(0, 4);
  // Empty labels are not labels.
  std::string joined;
  std::size_t labels = 0;
  // Non-empty labels are rejoined, so "a..b.com." becomes "a.b.com" with 3 labels. The loop runs
  // until start passes the end so the last label is read.
  for (std::size_t start = 0; start <= host.size();) {
    const auto dot = std::min(host.find('.', start), host.size());
    if (dot > start) {
      if (!joined.empty()) joined += '.';
      joined.append(host, start, dot - start);
      ++labels;
    }
    start = dot + 1;
  }
  if (labels < 2) return std::nullopt;
  if (psl_) {
    // A null result, as for a host that is itself a public suffix, falls back to the joined host.
    if (const char* domain = psl_registrable_domain(psl_, joined.c_str())) return std::string(domain);
  }
  return joined;
}

bool AllowanceHosts::isDomainOnly(std::string_view allowanceUrl) {
  const auto parsed = core::parseAddress(allowanceUrl);
  // Domain-only means the part after the host is empty or only slashes.
  return parsed && parsed->rest.find_first_not_of('/') == std::string::npos;
}

}  // namespace norv::allowances
