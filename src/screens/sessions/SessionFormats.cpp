/*
 * Turns a deep work session and its stored expiry into the strings and numbers a session card
 * shows, with no widget involved. The pills come from a fixed candidate list filtered by the
 * session's flags. The time left feeds both the countdown text and the progress fraction, so a
 * caller computes remainingSeconds once and hands the result to the other two.
 */
#include "screens/sessions/SessionFormats.h"

#include <algorithm>
#include <cmath>

namespace norv::screens {

std::vector<FeaturePillSpec> featurePills(const core::DeepWorkSession& session) {
  // The row order is the display order. A new feature pill is one more row here, paired with the
  // session member or method that turns it on.
  const std::pair<bool, FeaturePillSpec> candidates[] = {
      {session.hasBreaks(), {QStringLiteral("cup.and.saucer"), QStringLiteral("Breaks")}},
      {session.hasPostureMonitoring(), {QStringLiteral("figure.stand"), QStringLiteral("Posture")}},
      {session.hasWebsiteBlocking(), {QStringLiteral("globe"), QStringLiteral("Website blocking")}},
      {session.hasAppBlocking(), {QStringLiteral("app.badge"), QStringLiteral("App blocking")}},
      {session.isRepeating, {QStringLiteral("repeat"), QStringLiteral("Repeating")}},
      {session.showCountdownPanel, {QStringLiteral("circle.fill"), QStringLiteral("Countdown panel")}},
      {session.shutdownMacWhenFinished, {QStringLiteral("power"), QStringLiteral("Shutdown")}},
  };
  std::vector<FeaturePillSpec> pills;
  for (const auto& [shown, pill] : candidates)
    if (shown) pills.push_back(pill);
  return pills;
}

double remainingSeconds(const std::optional<core::Date>& expiresAt, core::Date now) {
  if (!expiresAt) return 0;
  // Subtracting the two dates gives a duration, and counting it in double seconds keeps the
  // fraction, e.g. 90.4 seconds left.
  const double left = std::chrono::duration<double>(*expiresAt - now).count();
  return std::max(left, 0.0);
}

QString countdownText(double remaining, std::int64_t totalDurationInSeconds) {
  // Truncation drops the fraction, so 59.9 shows as "00:59". With remaining 3725.7 and total 7200,
  // secs is 3725 and the text is "01:02:05". With total 1800 it is "02:05".
  const auto secs = static_cast<std::int64_t>(std::trunc(remaining));
  const auto two = [](std::int64_t value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
  if (totalDurationInSeconds >= 3600) return two(secs / 3600) + u':' + two((secs % 3600) / 60) + u':' + two(secs % 60);
  return two((secs % 3600) / 60) + u':' + two(secs % 60);
}

double progressFraction(double remaining, std::int64_t totalDurationInSeconds) {
  // The max with 1 keeps a total of 0 from dividing by zero. Remaining 450 of 1800 gives 0.75, and
  // a remaining above the total gives a negative value that is clamped to 0.
  const double progress = 1.0 - remaining / std::max(double(totalDurationInSeconds), 1.0);
  return std::clamp(progress, 0.0, 1.0);
}

QString deleteConfirmationMessage(const std::string& name) {
  return QStringLiteral("Are you sure you want to delete \"%1\"? This action cannot be undone.")
      .arg(QString::fromStdString(name));
}

}  // namespace norv::screens
