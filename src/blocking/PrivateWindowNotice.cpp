/*
 * Listens to browsers as they connect. For each browser that keeps the extension out of private
 * windows, it shows one informational alert per browser name for this object's lifetime, with
 * steps chosen by that name. The alert's second button adds the name to a list in the shared
 * defaults. heard() checks that list before showing anything, so a browser the user turned off
 * stays quiet in later runs too.
 */
#include "blocking/PrivateWindowNotice.h"

#include "core/storage/SharedDefaults.h"
#include "ports/BrowserControl.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"

#include <algorithm>

#include <QCoreApplication>

namespace norv::blocking {

PrivateWindowNotice::PrivateWindowNotice(ports::IBrowserControl& browsers, shell::IAlertManager& alerts,
                                         core::ISharedDefaults& defaults)
    : alerts_(alerts),
      defaults_(defaults),
      browsers_(browsers.observeBrowsers([this](const ports::ConnectedBrowser& browser) { heard(browser); })) {}

QString PrivateWindowNotice::howToAllow(const std::string& browser) {
  const QString name = QString::fromStdString(browser);
  // These are case-insensitive substring tests: "Firefox" picks the first text and a name holding
  // "Chrome" the second. "Chromium" lacks "Chrome" and falls through to the last text.
  if (name.contains(QLatin1String("Firefox"), Qt::CaseInsensitive))
    return QCoreApplication::translate(
               "norv::blocking::PrivateWindowNotice",
               "Sites stay open in %1's private windows. To block them there too, open about:addons, "
               "choose Norv, and set \"Run in Private Windows\" to Allow.")
        .arg(name);
  // Debian's Chromium installs Norv by its policy and keeps it on; an extension loaded by hand
  // goes off at that switch until the browser restarts.
  if (name.contains(QLatin1String("Chrome"), Qt::CaseInsensitive))
    return QCoreApplication::translate(
               "norv::blocking::PrivateWindowNotice",
               "Sites stay open in %1's Incognito windows. To block them there too, open "
               "chrome://extensions, choose Details under Norv, and switch on \"Allow in Incognito\". "
               "%1 then switches Norv off until it restarts: do it before a session, and restart %1.")
        .arg(name);
  // Any other name gets the Chromium-family steps without the warning that the browser switches
  // the extension off until it restarts.
  return QCoreApplication::translate(
             "norv::blocking::PrivateWindowNotice",
             "Sites stay open in %1's Incognito windows. To block them there too, open "
             "chrome://extensions, choose Details under Norv, and switch on \"Allow in Incognito\".")
      .arg(name);
}

void PrivateWindowNotice::heard(const ports::ConnectedBrowser& browser) {
  // A browser that allows private windows returns before its name is recorded, so it is still told
  // if it later reports them closed. Otherwise the name is recorded before the quiet check, so it
  // is looked up at most once per run.
  if (browser.privateWindows || !told_.insert(browser.name).second) return;
  const auto off = defaults_.stringArray(kQuietBrowsersKey).value_or(std::vector<std::string>{});
  if (std::find(off.begin(), off.end(), browser.name) != off.end()) return;
  qCInfo(lcNorvApp)
      << "A browser keeps the Norv extension out of its private windows; the user is told how to let it in.";
  alerts_.showConfirmationAlert(
      QCoreApplication::translate("norv::blocking::PrivateWindowNotice", "Private windows are not blocked"),
      howToAllow(browser.name), shell::AlertStyle::informational,
      QCoreApplication::translate("norv::blocking::PrivateWindowNotice", "OK"), [] {},
      QCoreApplication::translate("norv::blocking::PrivateWindowNotice", "Don't show again"),
      [this, name = browser.name] { quiet(name); });
}

void PrivateWindowNotice::quiet(const std::string& browser) {
  auto off = defaults_.stringArray(kQuietBrowsersKey).value_or(std::vector<std::string>{});
  // The list is re-read when the button is pressed and left alone when the name is already there,
  // so it never gains a duplicate.
  if (std::find(off.begin(), off.end(), browser) != off.end()) return;
  off.push_back(browser);
  defaults_.set(kQuietBrowsersKey, core::DefaultsValue(std::move(off)));
}

}  // namespace norv::blocking
