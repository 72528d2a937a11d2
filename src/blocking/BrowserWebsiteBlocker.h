#pragma once

#include "blocking/BlockedSites.h"
#include "blocking/IBrowserWebsiteBlocker.h"
#include "blocking/TabBlockRule.h"
#include "core/utils/Observers.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace norv::ports {
class IBrowserControl;
struct BrowserTab;
}  // namespace norv::ports

namespace norv::blocking {

class BlockingPage;

// Has the browsers block the list before a request is sent (its part of the blocked sites),
// and sends a front tab to the blocking page as soon as a browser reports it: the tabs shown
// when blocking starts at once, every later one as its report arrives, each tab once for each
// address. No timer.
class BrowserWebsiteBlocker final : public QObject, public IBrowserWebsiteBlocker {
  Q_OBJECT
 public:
  // `sites`: what every blocker of the app blocks; without it, this blocker's alone.
  BrowserWebsiteBlocker(ports::IBrowserControl& browsers, BlockingPage& page, BlockedSites* sites = nullptr);
  ~BrowserWebsiteBlocker() override;

  void start(const core::BlockList& list, bool blockAll, const std::optional<std::string>& customRedirectURL) override;
  void stop() override;

  bool isBlocking() const { return rule_ != nullptr; }

 signals:
  // A front tab showing a blocked address was sent to the blocking page.
  void tabSentAway(const QString& address);

 private:
  void handleTab(const ports::BrowserTab& tab);

  ports::IBrowserControl& browsers_;
  BlockingPage& page_;
  std::unique_ptr<BlockedSites> ownSites_;
  BlockedSites& sites_;
  BlockedSites::Part part_;
  std::shared_ptr<const TabBlockRule> rule_;
  // The address each tab was last sent away from: a tab reported again with it is on its way.
  std::map<std::string, std::string> redirected_;
  core::Subscription reports_;
};

}  // namespace norv::blocking
