#include "blocking/TabBlockRule.h"

namespace norv::blocking {
namespace {

std::string_view withoutTrailingSlash(std::string_view text) {
  if (text.ends_with('/')) text.remove_suffix(1);
  return text;
}

}  // namespace

TabBlockRule::TabBlockRule(core::BlockList list, bool blockAll, std::string redirectTarget)
    : list_(std::move(list)), blockAll_(blockAll), redirectTarget_(std::move(redirectTarget)) {}

bool TabBlockRule::matches(std::string_view url) const {
  // The blocking page may live anywhere (a file the user chose); never send it to itself.
  if (!redirectTarget_.empty() && url.starts_with(withoutTrailingSlash(redirectTarget_))) return false;
  const auto address = core::parseAddress(url);
  if (!address) return false;
  if (address->host == "0.0.0.0" || core::isWithin(address->host, kProductWebDomain)) return false;
  if (blockAll_) return address->scheme == "http" || address->scheme == "https";
  return list_.matches(*address);
}

}  // namespace norv::blocking
