#pragma once

#include "blocking/IWebsiteBlocker.h"
#include "core/domain/BlockingSettings.h"

#include <QCoro/QCoroTask>

namespace norv::shell {
class IAlertManager;
class IDaemonMessenger;
}  // namespace norv::shell

namespace norv::focus {

class IBrowserWebsiteBlocker;

// The app's side of website blocking: the browser blocker it owns, the daemon for the rest.
class WebsiteBlocker final : public IWebsiteBlocker {
 public:
  WebsiteBlocker(shell::IDaemonMessenger& daemon, IBrowserWebsiteBlocker& browserBlocker, shell::IAlertManager& alerts);

  QCoro::Task<> block(core::WebsiteBlockerSettings settings) override;
  QCoro::Task<> unblock() override;

 private:
  shell::IDaemonMessenger& daemon_;
  IBrowserWebsiteBlocker& browserBlocker_;
  shell::IAlertManager& alerts_;
};

}  // namespace norv::focus
