#pragma once

// Starts deep work sessions on their weekly schedule. Once a second it looks at
// the local calendar minute (date, hour and minute), each minute once: when no
// session is active it starts the first stored session whose schedule holds
// today's weekday and whose window (both ends included, no wrap past midnight)
// holds the minute. A minute passed while the machine slept is simply not seen;
// the first tick after the wake evaluates the minute of the wake.
//
// GUI thread only.

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

#include "core/time/Clock.h"
#include "sessions/IDeepWorkSessionScheduler.h"

namespace norv::core {
class ISettingsStore;
}
namespace norv::shell {
class IAlertManager;
}

namespace norv::sessions {

class IDeepWorkSessionsManager;

// One calendar minute in the local time zone, with its weekday (1 = Monday ... 7 = Sunday).
struct LocalMinute {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int weekday = 0;
  friend bool operator==(const LocalMinute&, const LocalMinute&) = default;
};

// The machine's local time zone.
LocalMinute localMinuteOf(core::WallTime time);

class DeepWorkSessionScheduler final : public QObject, public IDeepWorkSessionScheduler {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kInterval{1};
  using LocalTime = std::function<LocalMinute(core::WallTime)>;

  // Reads the sessions from the settings store's document at each new minute.
  DeepWorkSessionScheduler(const core::ISettingsStore& settings, IDeepWorkSessionsManager& sessionManager,
                           shell::IAlertManager& alerts, const core::IClock& clock, core::ITimerFactory& timers,
                           LocalTime localTime = localMinuteOf, QObject* parent = nullptr);

  void start() override;
  bool isRunning() const { return ticker_.isActive(); }
  // One evaluation; the loop runs them one after the other, never two at once.
  QCoro::Task<> checkSchedules();
  void stop() override { lastCheckedMinute_.reset(); }

  const std::optional<LocalMinute>& lastCheckedMinute() const { return lastCheckedMinute_; }

 private:
  void tick();

  const core::ISettingsStore& settings_;
  IDeepWorkSessionsManager& sessionManager_;
  shell::IAlertManager& alerts_;
  const core::IClock& clock_;
  core::ITimerFactory& timers_;
  LocalTime localTime_;
  std::optional<LocalMinute> lastCheckedMinute_;
  core::Timer ticker_;
  bool evaluating_ = false;
};

}  // namespace norv::sessions
