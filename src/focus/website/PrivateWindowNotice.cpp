/*
 * Shows one informational alert for each browser name that reports keeping the extension out of
 * its private windows. The constructor subscribes heard() to the browser control's reports.
 * heard() drops browsers that do allow private windows, and names it has already seen in told_. It
 * builds the alert body with howToAllow(), which picks one of two instruction texts by the
 * browser's name.
 */
#include "focus/website/PrivateWindowNotice.h"

#include "platform/BrowserControl.h"
#include "shell/services/AlertManager.h"
#include "shell/services/AppLog.h"

namespace norv::focus {

// browsers_ is declared after told_, so it is built last and destroyed first, while told_ and
// alerts_ still exist.
PrivateWindowNotice::PrivateWindowNotice(platform::IBrowserControl& browsers, shell::IAlertManager& alerts)
    : alerts_(alerts),
      browsers_(browsers.observeBrowsers([this](const platform::ConnectedBrowser& browser) { heard(browser); })) {}

QString PrivateWindowNotice::howToAllow(const std::string& browser) {
  const QString name = QString::fromStdString(browser);
  // A case-insensitive substring test: any name containing the checked word gets the
  // private-window steps, and every other name gets the Incognito steps, with the name put in for
  // %1.
  if (name.contains(QLatin1String("Firefox"), Qt::CaseInsensitive))
    return QStringLiteral(
               "Sites stay open in %1's private windows. To block them there too, open about:addons, "
               "choose Norv, and set \"Run in Private Windows\" to Allow.")
        .arg(name);
  return QStringLiteral(
             "Sites stay open in %1's Incognito windows. To block them there too, open "
             "chrome://extensions, choose Details under Norv, and switch on \"Allow in Incognito\".")
      .arg(name);
}

void PrivateWindowNotice::heard(const platform::ConnectedBrowser& browser) {
  // insert() returns false for a name already in told_, so each name is alerted at most once for
  // as long as this object lives.
  if (browser.privateWindows || !told_.insert(browser.name).second) return;
  qCInfo(lcNorvApp)
      << "A browser keeps the Norv extension out of its private windows; the user is told how to let it in.";
  alerts_.showAlert(QStringLiteral("Private windows are not blocked"), howToAllow(browser.name),
                    shell::AlertStyle::informational);
}

}  // namespace norv::focus
