/*
 * Keeps the list of spent sites and, on each change, restarts the browser blocker with the whole
 * list as a fresh block list. stop ends the redirects but keeps the list.
 */
#include "allowances/AllowanceWebsiteBlocker.h"

#include "blocking/IBrowserWebsiteBlocker.h"
#include "core/domain/BlockList.h"

#include <algorithm>

namespace norv::allowances {

void AllowanceWebsiteBlocker::setWebsites(const std::vector<std::string>& websites) {
  websitesToBlock_.clear();
  // Empty entries are dropped before the blocker sees them.
  for (const auto& site : websites)
    if (!site.empty()) websitesToBlock_.push_back(site);
  restart();
}

void AllowanceWebsiteBlocker::add(const std::string& url) {
  // An entry already listed causes no restart of the blocker.
  if (std::find(websitesToBlock_.begin(), websitesToBlock_.end(), url) != websitesToBlock_.end()) return;
  websitesToBlock_.push_back(url);
  restart();
}

void AllowanceWebsiteBlocker::stop() { browserBlocker_.stop(); }

void AllowanceWebsiteBlocker::restart() {
  browserBlocker_.start(core::BlockList(websitesToBlock_), false, std::nullopt);
}

}  // namespace norv::allowances
