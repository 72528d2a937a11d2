#pragma once

#include "core/domain/BlockingSettings.h"
#include "focus/website/IWebsiteBlocker.h"

#include <QCoro/QCoroTask>

namespace norv::shell {
class IDaemonMessenger;
}

namespace norv::focus {

class IBrowserWebsiteBlocker;

// The app's side of website blocking: the browser blocker it owns, the daemon for the rest.
class WebsiteBlocker final : public IWebsiteBlocker {
 public:
  WebsiteBlocker(shell::IDaemonMessenger& daemon, IBrowserWebsiteBlocker& browserBlocker);

  QCoro::Task<> block(core::WebsiteBlockerSettings settings) override;
  QCoro::Task<> unblock() override;

 private:
  shell::IDaemonMessenger& daemon_;
  IBrowserWebsiteBlocker& browserBlocker_;
};

}  // namespace norv::focus
