#pragma once

// Waiting for what another process or the kernel does (a socket, inotify, a child
// process). Where the code under test takes a clock, drive a ManualClock instead.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#ifdef QT_CORE_LIB
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>
#endif

namespace norv::test {

// Generous: another process may be slow to be scheduled on a machine loaded by other builds; a
// condition that holds returns at once.
inline constexpr std::chrono::milliseconds kEventuallyLimit{30000};

// Checks `condition` until it holds or `limit` has passed, pausing `pause` between
// checks (zero: checks without pause, for a state that lasts only an instant).
// Returns whether it held.
inline bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = kEventuallyLimit,
                       std::chrono::milliseconds pause = std::chrono::milliseconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return condition();
    if (pause.count() > 0) std::this_thread::sleep_for(pause);
  }
}

// Whether a temp file of an atomic write (".tmp-" in its name) shows up in `folder`
// within `limit`: a write by another process is under way. It lives only an
// instant, so the folder is read again and again without pause.
inline bool eventuallyAWriteIsUnderWay(const std::filesystem::path& folder, std::chrono::milliseconds limit) {
  return eventually(
      [&] {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
          if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
        return false;
      },
      limit, std::chrono::milliseconds(0));
}

#ifdef QT_CORE_LIB
// The same, running the thread's Qt events while it waits (sockets and timers of
// the code under test, objects deleted later).
inline bool eventuallyProcessingEvents(const std::function<bool()>& condition,
                                       std::chrono::milliseconds limit = kEventuallyLimit) {
  const QDeadlineTimer deadline(limit);
  for (;;) {
    if (condition()) return true;
    if (deadline.hasExpired()) return condition();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (condition()) return true;
    QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 0, 2)));
  }
}
#endif

}  // namespace norv::test
