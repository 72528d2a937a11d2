#pragma once

// Scheduled breaks paused by the user until a set time (the status menu's "Pause breaks"). While
// paused the schedule does not count; a session's own closing break is not touched. The pause
// ends by itself at its time, or on resume().

#include <QObject>

#include <chrono>
#include <optional>

#include "core/time/Clock.h"

namespace norv::breaks {

class IBreakPause : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~IBreakPause() override = default;

  // When the pause ends; none while not paused.
  virtual std::optional<core::WallTime> pausedUntil() const = 0;
  virtual void pauseFor(std::chrono::seconds length) = 0;
  // Until the next morning, as a person means it: the next kMorningHour o'clock, local time (a
  // pause at 23:30 lasts the night, not half an hour; one at 01:00 ends that morning).
  virtual void pauseUntilTomorrow() = 0;
  // Before anyone's working day, after a late evening's work; no change of daylight saving time
  // falls at this hour.
  static constexpr int kMorningHour = 4;
  virtual void resume() = 0;

 signals:
  // Paused, resumed, or the pause's end moved.
  void changed();
};

}  // namespace norv::breaks
