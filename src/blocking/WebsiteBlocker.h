#pragma once

#include "blocking/IWebsiteBlocker.h"
#include "core/domain/BlockingSettings.h"

#include <QCoro/QCoroTask>

namespace norv::daemonlink {
class IDaemonMessenger;
}  // namespace norv::daemonlink
namespace norv::shell {
class IAlertManager;
}  // namespace norv::shell

namespace norv::blocking {

class IBrowserWebsiteBlocker;
class MissingExtensionNotice;

// The app's side of website blocking: the browser blocker it owns, the daemon for the rest.
class WebsiteBlocker final : public IWebsiteBlocker {
 public:
  // `notice`: told when blocking comes into force and ends, to name browsers without the extension.
  WebsiteBlocker(daemonlink::IDaemonMessenger& daemon, IBrowserWebsiteBlocker& browserBlocker,
                 shell::IAlertManager& alerts, MissingExtensionNotice* notice = nullptr);

  QCoro::Task<> block(core::WebsiteBlockerSettings settings) override;
  QCoro::Task<> unblock() override;

 private:
  daemonlink::IDaemonMessenger& daemon_;
  IBrowserWebsiteBlocker& browserBlocker_;
  shell::IAlertManager& alerts_;
  MissingExtensionNotice* notice_;
};

}  // namespace norv::blocking
