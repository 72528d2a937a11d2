/*
 * Rate-limits the log lines about refused daemon link connections, one window per peer uid.
 * refused() writes the first refusal in a window to the sink and counts the ones after it.
 * flushEnded() writes each ended window's count and drops that window. scheduleFlush() keeps one
 * single-shot timer aimed at the earliest window's end, and that timer flushes and re-arms itself
 * until no window is left.
 */
#include "daemonlink/RefusalLog.h"

#include <algorithm>

namespace norv::daemonlink {

RefusalLog::RefusalLog(const core::IClock& clock, core::ITimerFactory& timers, Sink sink,
                       std::chrono::milliseconds window)
    : clock_(clock), timers_(timers), sink_(std::move(sink)), window_(window) {}

void RefusalLog::refused(uid_t uid, pid_t pid) {
  const auto now = clock_.steadyNow();
  auto it = windows_.find(uid);
  if (it != windows_.end() && now - it->second.start < window_) {
    ++it->second.more;
    return;
  }
  // This uid's window has ended but still holds a count. It is written out first, because the
  // assignment below would overwrite it.
  if (it != windows_.end() && it->second.more > 0) flushEnded();
  windows_[uid] = Window{now, 0};
  sink_("Refused a daemon link connection from uid " + std::to_string(uid) + " pid " + std::to_string(pid) + ".");
  scheduleFlush();
}

void RefusalLog::flushEnded() {
  const auto now = clock_.steadyNow();
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (now - it->second.start < window_) {
      ++it;
      continue;
    }
    if (it->second.more > 0)
      sink_("Refused " + std::to_string(it->second.more) + " more daemon link connections from uid " +
            std::to_string(it->first) + " in the last minute.");
    it = windows_.erase(it);
  }
}

void RefusalLog::scheduleFlush() {
  // Only one timer runs at a time. It fires at the earliest end, and then re-arms for the windows
  // that are still open.
  if (flush_.isActive() || windows_.empty()) return;
  auto first = windows_.begin()->second.start;
  for (const auto& [uid, window] : windows_) first = std::min(first, window.start);
  // For example, an earliest start 20 s ago with a 60 s window gives 40 s. A remainder below zero
  // is clamped to 0 below.
  const auto due = std::chrono::ceil<std::chrono::milliseconds>(first + window_ - clock_.steadyNow());
  flush_ = timers_.singleShot(std::max(due, std::chrono::milliseconds(0)), [this] {
    flushEnded();
    scheduleFlush();
  });
}

}  // namespace norv::daemonlink
