#pragma once

#include <optional>
#include <string>
#include <string_view>

struct psl_ctx_st;

namespace norv::allowances {

// How allowances read a website's address: the host a day's budget is kept
// under, and whether an allowance names a whole site or one page.
class AllowanceHosts {
 public:
  // The public suffix list Debian keeps current, else the one built into libpsl.
  AllowanceHosts();
  ~AllowanceHosts();
  AllowanceHosts(const AllowanceHosts&) = delete;
  AllowanceHosts& operator=(const AllowanceHosts&) = delete;

  // The registrable domain of the address's host ("news.bbc.co.uk" -> "bbc.co.uk"),
  // so every sub-domain shares its site's budget but two sites under one public
  // suffix never do. The host as the block list reads it, a leading "www."
  // dropped. An IP address is kept whole, and so is a host that is itself a
  // public suffix. None without a host or with a single-label host.
  std::optional<std::string> normalizedHost(std::string_view address) const;

  // True when the allowance text names a host with no path ("example.com",
  // "https://example.com/"); false for a page ("example.com/watch").
  static bool isDomainOnly(std::string_view allowanceUrl);

 private:
  const psl_ctx_st* psl_;
  bool ownsPsl_;
};

}  // namespace norv::allowances
