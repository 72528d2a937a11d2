#pragma once

#include <QObject>
#include <QString>

namespace norv::posture {

// Whether camera posture monitoring can run, for the screens that show its switch: once a
// start has failed (no usable models, no camera), why; cleared when monitoring starts.
class IPostureAvailability : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~IPostureAvailability() override = default;

  // Empty while nothing is known to stand in the way.
  virtual QString postureUnavailableReason() const = 0;
  // While monitoring runs but the camera's picture keeps posture from being scored: what the user
  // can change. Empty otherwise.
  virtual QString postureFramingAdvice() const { return {}; }

 signals:
  // Told on the GUI thread at every change of either.
  void postureAvailabilityChanged();
};

}  // namespace norv::posture
