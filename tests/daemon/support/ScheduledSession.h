#pragma once

#include "core/domain/DeepWorkSession.h"

namespace norv::test {

// `session` with its schedule on: a window of `minutes` from 09:00, every day.
// A start runs for the window, whatever the session's `durationInSeconds`.
inline core::DeepWorkSession withWindow(core::DeepWorkSession session, std::int64_t minutes) {
  auto& schedule = session.scheduleSettings;
  schedule.isEnabled = true;
  schedule.scheduledDays = {1, 2, 3, 4, 5, 6, 7};
  schedule.startHour = 9;
  schedule.startMinute = 0;
  schedule.endHour = 9 + minutes / 60;
  schedule.endMinute = minutes % 60;
  return session;
}

}  // namespace norv::test
