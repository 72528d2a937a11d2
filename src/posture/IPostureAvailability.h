#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

namespace norv::breaks {

// Whether camera posture monitoring can run, for the screens that show its switch: once a
// start has failed (no usable models, no camera), why; cleared when monitoring starts.
class IPostureAvailability {
 public:
  virtual ~IPostureAvailability() = default;

  // Empty while nothing is known to stand in the way.
  virtual QString postureUnavailableReason() const = 0;
  // `changed` runs on the GUI thread at every change, while `context` lives.
  virtual QMetaObject::Connection onPostureAvailabilityChanged(QObject* context,
                                                               std::function<void()> changed) const = 0;
};

}  // namespace norv::breaks
