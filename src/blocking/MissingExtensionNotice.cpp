#include "blocking/MissingExtensionNotice.h"

#include "core/logging/Logging.h"
#include "ports/BrowserExtensionCheck.h"
#include "shell/UserNotifications.h"

#include <QCoreApplication>

#include <memory>

namespace norv::blocking {
namespace {

// A banner that cannot be shown (no notification service, banners refused) is logged and the
// process forgotten, so the next look tries again; the pane says it meanwhile.
QCoro::Task<> tell(shell::UserNotifications& notifications, QString browser, pid_t pid,
                   std::shared_ptr<MissingExtensionNotice::Told> told, MissingExtensionNotice::Told::key_type key) {
  try {
    co_await notifications.sendUserNotification(
        //: %1 is a browser's name, such as "Firefox".
        QCoreApplication::translate("norv::blocking::MissingExtensionNotice", "Norv cannot block websites in %1")
            .arg(browser),
        MissingExtensionNotice::advice(browser.toStdString()));
    qCInfo(lcNorvApp).noquote() << QStringLiteral(
                                       "%1 runs without Norv's extension (process %2): told the user to restart it")
                                       .arg(browser)
                                       .arg(pid);
  } catch (const std::exception& error) {
    qCWarning(lcNorvApp).noquote() << browser
                                   << "runs without Norv's extension; the user could not be told:" << error.what();
    told->erase(key);
  }
}

}  // namespace

MissingExtensionNotice::MissingExtensionNotice(ports::IBrowserExtensionCheck& check,
                                               shell::UserNotifications& notifications, core::ITimerFactory& timers)
    : check_(check), notifications_(notifications), timers_(timers) {}

QString MissingExtensionNotice::advice(const std::string& browser) {
  //: %1 is a browser's name, such as "Firefox".
  return QCoreApplication::translate("norv::blocking::MissingExtensionNotice",
                                     "%1 is running without Norv's extension: quit and reopen %1 so Norv can block "
                                     "websites in it.")
      .arg(QString::fromStdString(browser));
}

void MissingExtensionNotice::blockingStarted() {
  look();
  secondLook_ = timers_.singleShot(kSecondLook, [this] { look(); });
  // While blocking is in force, a browser's start is the cue for another look.
  starts_ = check_.observeBrowserStarts([this] {
    if (!lookAfterStart_.isActive()) lookAfterStart_ = timers_.singleShot(kLookAfterStart, [this] { look(); });
  });
}

void MissingExtensionNotice::blockingStopped() {
  secondLook_.cancel();
  lookAfterStart_.cancel();
  starts_.reset();
}

void MissingExtensionNotice::look() {
  check_.browsersWithoutExtension(
      [this, alive = std::weak_ptr<bool>(alive_)](const std::vector<ports::BrowserWithoutExtension>& browsers) {
        if (alive.lock()) tellAbout(browsers);
      });
}

void MissingExtensionNotice::tellAbout(const std::vector<ports::BrowserWithoutExtension>& browsers) {
  for (const auto& browser : browsers) {
    const Told::key_type key{browser.pid, browser.startTicks};
    // Marked before the banner goes, so that a second look meanwhile does not send it twice.
    if (!told_->insert(key).second) continue;
    tell(notifications_, QString::fromStdString(browser.name), browser.pid, told_, key);
  }
}

}  // namespace norv::blocking
