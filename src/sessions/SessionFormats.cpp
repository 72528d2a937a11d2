/*
 * Turns a session record, a point in time and the current locale into the texts and numbers the
 * session cards show. Each function stands alone, reads only its arguments, the locale and the
 * translations, and keeps no state. The countdown text goes through the countdown panel's own
 * rounding and formatting, so a card and the panel show the same digits for the same moment.
 */
#include "sessions/SessionFormats.h"

#include <algorithm>
#include <cmath>

#include "shell/countdown/RemainingTimeCountdown.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace norv::sessions {

// The candidate table fixes the pill order, and a pill is pushed only when its flag holds: a
// session with breaks and repeating alone gives [Breaks, Repeating].
std::vector<FeaturePillSpec> featurePills(const core::DeepWorkSession& session) {
  // Blocking turned on with nothing chosen blocks nothing: no pill says it does.
  const auto& websites = session.websiteBlockerSettings;
  // A domain row counts only when its trimmed text is not empty, so a list of blank or space-only
  // rows leaves the website pill off.
  const bool blocksWebsites =
      session.hasWebsiteBlocking() &&
      (websites.blockAllWebsites || !websites.selectedCategories.empty() ||
       std::any_of(websites.domainsToBlock.begin(), websites.domainsToBlock.end(),
                   [](const auto& domain) { return !QString::fromStdString(domain.value).trimmed().isEmpty(); }));
  // App blocking needs at least one chosen app as well as being turned on.
  const bool blocksApps = session.hasAppBlocking() && !session.blockedApplicationsSettings.blockedApps.empty();
  const std::pair<bool, FeaturePillSpec> candidates[] = {
      {session.hasBreaks(),
       {QStringLiteral("cup"), QCoreApplication::translate("norv::sessions::SessionFormats", "Breaks")}},
      {session.hasPostureMonitoring(),
       {QStringLiteral("standing-figure"), QCoreApplication::translate("norv::sessions::SessionFormats", "Posture")}},
      {blocksWebsites,
       {QStringLiteral("globe"), QCoreApplication::translate("norv::sessions::SessionFormats", "Website blocking")}},
      {blocksApps,
       {QStringLiteral("application-badge"),
        QCoreApplication::translate("norv::sessions::SessionFormats", "App blocking")}},
      {session.isRepeating,
       {QStringLiteral("repeat"), QCoreApplication::translate("norv::sessions::SessionFormats", "Repeating")}},
      {session.showCountdownPanel,
       {QStringLiteral("circle-filled"),
        QCoreApplication::translate("norv::sessions::SessionFormats", "Countdown panel")}},
      {session.shutdownComputerWhenFinished,
       {QStringLiteral("power"), QCoreApplication::translate("norv::sessions::SessionFormats", "Shutdown")}},
  };
  std::vector<FeaturePillSpec> pills;
  for (const auto& [shown, pill] : candidates)
    if (shown) pills.push_back(pill);
  return pills;
}

double remainingSeconds(const std::optional<core::Date>& expiresAt, core::Date now) {
  if (!expiresAt) return 0;
  // The date difference as fractional seconds: an expiry 90.5 s after `now` gives 90.5, while an
  // expiry already past gives a negative value that the next line turns into 0.
  const double left = std::chrono::duration<double>(*expiresAt - now).count();
  return std::max(left, 0.0);
}

QString countdownText(double remaining) {
  // As the countdown panel writes it, from the same rounding.
  return shell::formatRemainingTime(shell::wholeSecondsLeft(remaining));
}

double progressFraction(double remaining, std::int64_t totalDurationInSeconds) {
  // The floor of 1 keeps a zero total from dividing by zero. With 900 s left of 3600, the result
  // is 1 - 0.25 = 0.75. A remainder above the total gives a negative value, which the clamp turns
  // into 0.
  const double progress = 1.0 - remaining / std::max(double(totalDurationInSeconds), 1.0);
  return std::clamp(progress, 0.0, 1.0);
}

QString deleteConfirmationMessage(const std::string& name) {
  return QCoreApplication::translate("norv::sessions::SessionFormats",
                                     "Are you sure you want to delete \"%1\"? This action cannot be undone.")
      .arg(QString::fromStdString(name));
}

QString durationText(std::int64_t seconds) {
  const QLocale locale;
  // Integer division drops the leftover seconds: 5430 s gives 1 h and 1830 / 60 = 30 min, shown as
  // "1 h 30 min". 59 s gives "0 min".
  const std::int64_t hours = seconds / 3600;
  const std::int64_t minutes = (seconds % 3600) / 60;
  //: A session's length, short: hours and minutes.
  if (hours > 0 && minutes > 0)
    return QCoreApplication::translate("norv::sessions::SessionFormats", "%1 h %2 min")
        .arg(locale.toString(hours), locale.toString(minutes));
  //: A session's length in whole hours, short.
  if (hours > 0)
    return QCoreApplication::translate("norv::sessions::SessionFormats", "%1 h").arg(locale.toString(hours));
  //: A session's length under an hour, short.
  return QCoreApplication::translate("norv::sessions::SessionFormats", "%1 min").arg(locale.toString(minutes));
}

QString shortTimeFormat() {
  QString format = QLocale().timeFormat(QLocale::ShortFormat);
  // Removes a ':' or '.' followed by one or two 's', so "HH:mm:ss" becomes "HH:mm" and "h:mm:ss
  // AP" becomes "h:mm AP". Being static, the pattern is built once.
  static const QRegularExpression seconds(QStringLiteral("[:.]ss?"));
  return format.remove(seconds);
}

}  // namespace norv::sessions
