#pragma once

#include "core/domain/TimeOfDay.h"
#include "core/logging/Logging.h"
#include "core/time/Clock.h"
#include "curfew/ICurfewManager.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QScreen;

namespace norv::core {
class AppState;
class EnforceCurfewUseCase;
}  // namespace norv::core
namespace norv::shell {
class IAlertManager;
class WindowManager;
}  // namespace norv::shell

namespace norv::curfew {

// Shuts the computer down through the daemon while the evening curfew holds.
//
// Checked once a second. With the reminder on, the reminder card comes 60 seconds
// before the first shutdown request: a minute before the curfew starts, or at
// once when the curfew is found already running (switched on or launched inside
// it). Inside the curfew a shutdown is asked for at most once a minute, and a
// failed request is shown once per evening. "Delay by 10 minutes" holds the
// shutdown for ten minutes, once per evening (the card comes back for the last
// minute, without the delay); "Cancel shutdown" stops the checks until the next start.
// The card closes once its shutdown is no longer due: the curfew switched off or
// stopped, or the clock moved back out of the evening.
class CurfewManager final : public QObject, public ICurfewManager {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kCheckInterval{1};
  static constexpr std::chrono::seconds kReminderLead{60};
  static constexpr std::chrono::seconds kShutdownRetryInterval{60};
  static constexpr std::chrono::seconds kDelay{600};
  // From the card's top to the screen's top edge plus the card's height.
  static constexpr int kReminderTopOffset = 142;
  static constexpr const char* kDelayTitle = QT_TR_NOOP("Delay by 10 minutes");
  static constexpr const char* kCancelTitle = QT_TR_NOOP("Cancel shutdown");
  static constexpr const char* kFailureTitle = QT_TR_NOOP("Norv was unable to shut down your computer.");
  static constexpr const char* kFailureMessage =
      QT_TR_NOOP("Norv encountered an error while trying to turn off your computer.");

  struct Services {
    core::AppState& appState;
    shell::WindowManager& windowManager;
    shell::IAlertManager& alertManager;
    core::EnforceCurfewUseCase& enforceCurfewUseCase;
    const core::IClock& clock;
    core::ITimerFactory& timers;
    // The screen the card shows on; the primary screen when not given.
    std::function<QScreen*()> mainScreen;
    core::LogCategory log = &lcNorvApp;
  };

  explicit CurfewManager(Services services, QObject* parent = nullptr);
  ~CurfewManager() override;

  bool isEnabled() const override;
  // With the curfew on and not yet watched: checks now and then every second.
  void start() override;
  // Ends the checks, any hold and the card.
  void stop() override;

  bool isMonitoring() const { return monitoringTimer_.isActive(); }

 signals:
  // The evening's shutdown was asked of the daemon, could not be done, or was cancelled by the user.
  void shutdownRequested();
  void shutdownFailed();
  void shutdownCancelled();

 private:
  void check();
  void requestShutdown(core::TimeOfDay now);
  void showReminder(int remainingSeconds);
  void delay();
  void cancel();
  void closeReminder();
  // Forgets the current evening: its hold, its delay, its last request, its alert
  // and its card.
  void endEpisode();

  Services s_;
  core::Timer monitoringTimer_;
  // No shutdown is asked for before this instant (steady time).
  std::optional<core::SteadyTime> holdUntil_;
  bool reminderShown_ = false;
  bool delayed_ = false;
  std::optional<core::SteadyTime> lastRequest_;
  bool failureShown_ = false;
};

// The local wall-clock time of `now`, in the time zone in force now.
core::TimeOfDay localTimeOfDay(core::WallTime now);

}  // namespace norv::curfew
