/*
 * Builds a URL matcher from block-list entries. The constructor lowers each entry and sorts it
 * into substring entries or exact-address entries. matches() normalises each address the same way,
 * then tests the exclusions, then block-all, then both lists.
 */
#include "focus/website/TabBlockRule.h"

#include "core/utils/Strings.h"

#include <algorithm>

namespace norv::focus {
namespace {

// ASCII-only lowering: bytes outside A–Z, UTF-8 included, pass through unchanged.
std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
  return out;
}

// Only one slash is dropped: "a//" becomes "a/".
std::string withoutTrailingSlash(std::string text) {
  if (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

// redirectTargetLower_ is made from redirectTarget_ in the initializer list, which works because
// redirectTarget_ is declared before it.
TabBlockRule::TabBlockRule(const std::vector<std::string>& entries, bool blockAll, std::string redirectTarget)
    : blockAll_(blockAll), redirectTarget_(std::move(redirectTarget)), redirectTargetLower_(lowered(redirectTarget_)) {
  for (const auto& entry : entries) {
    // An empty plain entry would be found in every address, so empty entries are skipped.
    if (entry.empty()) continue;
    if (core::hasSchemeOrPath(entry))
      full_.push_back(withoutTrailingSlash(lowered(entry)));
    else
      plain_.push_back(lowered(entry));
  }
}

bool TabBlockRule::matches(std::string_view url) const {
  const std::string address = withoutTrailingSlash(lowered(url));
  if (address.find("0.0.0.0") != std::string::npos) return false;
  if (address.find(kProductWebDomain) != std::string::npos) return false;
  // The blocking page may live anywhere (a file the user chose); never send it to itself.
  if (!redirectTargetLower_.empty() && address.starts_with(withoutTrailingSlash(redirectTargetLower_))) return false;
  // With block-all, only http and https addresses match, so file and browser-internal pages are
  // left alone.
  if (blockAll_) return address.starts_with("http://") || address.starts_with("https://");
  const auto contained = [&](const std::string& entry) { return address.find(entry) != std::string::npos; };
  return std::any_of(plain_.begin(), plain_.end(), contained) ||
         std::find(full_.begin(), full_.end(), address) != full_.end();
}

}  // namespace norv::focus
