/*
 * Keeps the list of sites whose allowance is spent. After every change it restarts the browser
 * blocker with the whole list, so the blocker always matches the list.
 */
#include "focus/allowances/AllowanceWebsiteBlocker.h"

#include "focus/website/IBrowserWebsiteBlocker.h"

#include <algorithm>

namespace norv::focus {

void AllowanceWebsiteBlocker::setWebsites(const std::vector<core::Website>& websites) {
  websitesToBlock_.clear();
  for (const auto& site : websites) {
    // Sites without an address are skipped. Each site that remains is stored as its variants, not
    // as itself.
    if (site.url().empty()) continue;
    for (auto& variant : site.urlVariants()) websitesToBlock_.emplace_back(std::move(variant));
  }
  restart();
}

void AllowanceWebsiteBlocker::add(const std::string& url) {
  const bool known = std::any_of(websitesToBlock_.begin(), websitesToBlock_.end(),
                                 [&](const core::Website& site) { return site.url() == url; });
  // A URL already in the list changes nothing and does not restart the blocker.
  if (known) return;
  websitesToBlock_.emplace_back(url);
  restart();
}

void AllowanceWebsiteBlocker::stop() { browserBlocker_.stop(); }

void AllowanceWebsiteBlocker::restart() {
  std::vector<std::string> entries;
  entries.reserve(websitesToBlock_.size());
  for (const auto& site : websitesToBlock_) entries.push_back(site.url());
  // The blocker receives the plain address list, with blockAll false and no custom redirect URL.
  browserBlocker_.start(entries, false, std::nullopt);
}

}  // namespace norv::focus
