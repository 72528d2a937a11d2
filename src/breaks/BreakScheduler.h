#pragma once

// The scheduled breaks (see IBreakScheduler.h): a one-second ticker counting from
// its start, the interval read from the settings at each second, the reminder at
// the lead, then the break; the next interval counts from the break's end.
//
// Time away: while it counts (not held, breaks on, no break running) it asks the
// idle time every kIdlePoll. An absence as long as a break is that break taken: when
// input resumes the count starts again from the return. A break falling due while
// nobody has touched the computer for kAwayAfter waits, asked every kReturnPoll,
// until input resumes. Without an idle time, breaks come by the clock alone.

#include <QCoro/QCoroTask>

#include <optional>

#include "breaks/IBreakScheduler.h"
#include "core/domain/FeatureSettings.h"
#include "core/time/Clock.h"
#include "ports/IdleTime.h"
#include "shell/GlobalTimer.h"

namespace norv::core {
class AppState;
}
namespace norv::shell {
class WindowManager;
}

namespace norv::breaks {

class IBreakManager;

class BreakScheduler final : public IBreakScheduler {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kIdlePoll{30};
  static constexpr std::chrono::seconds kReturnPoll{5};
  static constexpr std::chrono::seconds kAwayAfter{60};

  struct Services {
    core::AppState& state;
    IBreakManager& breakManager;
    // Closes the reminder card when its break starts.
    shell::WindowManager& windowManager;
    const core::IClock& clock;
    core::ITimerFactory& timers;
    // How long since the last input; none: time away is not counted.
    platform::IIdleTime* idleTime = nullptr;
  };

  explicit BreakScheduler(Services services, QObject* parent = nullptr);

  void start() override;
  void stop() override;
  void delay(std::chrono::seconds by) override;
  bool isRunning() const override { return ticker_.isRunning(); }
  void setHeld(bool held) override { held_ = held; }
  bool countsFromReturn() const override { return fromReturn_; }

 private:
  // Counts from now, with what was known of the person's absence forgotten.
  void restartCount();
  // The absence, a due break's wait and the count from a return forgotten; a read on its way is ignored.
  void forgetAbsence();
  void tick(qint64 elapsedSeconds);
  void startBreak(const core::BreakSettings& settings);
  QCoro::Task<> runBreak(core::BreakSettings settings);
  // Idle time: a read when none is pending, and what its answer means.
  bool watchesIdle() const;
  void readIdle();
  void followIdle(std::chrono::milliseconds idle);
  void pollEvery(std::chrono::seconds interval);

  Services s_;
  shell::GlobalTimer ticker_;
  core::Timer idlePoll_;
  bool held_ = false;
  bool breakRunning_ = false;
  bool fromReturn_ = false;
  bool readPending_ = false;
  // A read's answer is for the count it was asked in.
  quint64 generation_ = 0;
  // The idle time at the last read, and whether this absence has lasted a break.
  std::optional<std::chrono::milliseconds> lastIdle_;
  bool awayForABreak_ = false;
  // A due break: first asked whether anyone is there, then waiting for the person's return.
  bool checkingDue_ = false;
  bool breakWaits_ = false;
};

}  // namespace norv::breaks
