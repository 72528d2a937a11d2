#pragma once

// The texts and figures of the session cards, free of widgets.

#include "core/domain/DeepWorkSession.h"
#include "core/utils/Iso8601.h"

#include <QString>

#include <optional>
#include <vector>

namespace norv::screens {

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
// "hh:mm:ss" for a session of an hour or more, else "mm:ss" (whole hours dropped).
QString countdownText(double remaining, std::int64_t totalDurationInSeconds);
// 1 - remaining / max(total, 1), clamped to 0...1 for drawing.
double progressFraction(double remaining, std::int64_t totalDurationInSeconds);

QString deleteConfirmationMessage(const std::string& name);

}  // namespace norv::screens
