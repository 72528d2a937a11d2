#pragma once

// The texts and figures of the session cards, free of widgets.

#include "core/domain/DeepWorkSession.h"
#include "core/utils/Iso8601.h"

#include <QString>

#include <optional>
#include <vector>

namespace norv::sessions {

struct FeaturePillSpec {
  QString icon;
  QString text;
  friend bool operator==(const FeaturePillSpec&, const FeaturePillSpec&) = default;
};

// Breaks, posture, website blocking, app blocking, repeating, countdown panel,
// shutdown: those the session has, in that order.
std::vector<FeaturePillSpec> featurePills(const core::DeepWorkSession& session);

// Seconds left at `now`: none without an expiry, never below 0.
double remainingSeconds(const std::optional<core::Date>& expiresAt, core::Date now);
// What is left as every countdown of the app writes it: "hh:mm:ss" from an hour on, else "mm:ss",
// whole seconds rounded up.
QString countdownText(double remaining);
// 1 - remaining / max(total, 1), clamped to 0...1 for drawing.
double progressFraction(double remaining, std::int64_t totalDurationInSeconds);

QString deleteConfirmationMessage(const std::string& name);

// A session's length on its card, short, in the user's language and digits: "25 min", "1 h", "1 h 30 min".
QString durationText(std::int64_t durationInSeconds);

// The locale's short time, to the minute ("HH:mm", "h:mm AP"): schedule times have no seconds.
QString shortTimeFormat();

}  // namespace norv::sessions
