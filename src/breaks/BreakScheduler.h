#pragma once

// The scheduled breaks (see IBreakScheduler.h): a one-second ticker counting from
// its start, the interval read from the settings at each second, the reminder at
// the lead, then the break; the next interval counts from the break's end.
//
// Time away: while it counts (not held, breaks on, no break running) it asks the
// idle time every kIdlePoll. An absence as long as a break is that break taken: when
// input resumes the count starts again from the return. Time without input while a program
// keeps the session awake (a film, slides) is no absence: it is watching. A break falling due while
// nobody has touched the computer for kAwayAfter waits, asked every kReturnPoll,
// until input resumes. Without an idle time, breaks come by the clock alone.
//
// A sleep of the machine as long as a break is that break too, as logind tells it (see
// shell/SleepWatch.h); a wall clock moved on alone makes the break due, as the time away decides.
//
// A busy user (see BusyCauses.h: Do Not Disturb, a full-screen window, a call) is
// asked about at the reminder's lead and when the break falls due. Busy at the lead,
// the card is not shown; busy when due, the break waits, asked every kBusyPoll, and
// once the user is free the card comes kAnnounceLead before it. A break waits
// kLongestWait at most, then comes announced all the same.

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

#include "breaks/BusyCauses.h"
#include "breaks/IBreakScheduler.h"
#include "core/domain/FeatureSettings.h"
#include "core/time/Clock.h"
#include "ports/IdleTime.h"
#include "shell/GlobalTimer.h"
#include "shell/SleepWatch.h"

namespace norv::core {
class AppState;
}
namespace norv::shell {
class ISystemStateManager;
class WindowManager;
}  // namespace norv::shell

namespace norv::breaks {

class IBreakManager;

class BreakScheduler final : public IBreakScheduler {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kIdlePoll{30};
  static constexpr std::chrono::seconds kReturnPoll{5};
  static constexpr std::chrono::seconds kAwayAfter{60};
  static constexpr std::chrono::seconds kBusyPoll{15};
  static constexpr std::chrono::seconds kAnnounceLead{30};

  struct Services {
    core::AppState& state;
    IBreakManager& breakManager;
    // Closes the reminder card when its break starts.
    shell::WindowManager& windowManager;
    const core::IClock& clock;
    core::ITimerFactory& timers;
    // How long since the last input; none: time away is not counted.
    ports::IIdleTime* idleTime = nullptr;
    // What the user is busy with; a missing source is never asked.
    BusyCauses::Sources busy{};
    // The machine's sleeps: one as long as a break is that break; none: not followed.
    shell::ISystemStateManager* systemState = nullptr;
  };

  explicit BreakScheduler(Services services, QObject* parent = nullptr);

  void start() override;
  void stop() override;
  void delay(std::chrono::seconds by) override;
  void takeBreak(std::optional<std::chrono::seconds> length = std::nullopt) override;
  bool isRunning() const override { return ticker_.isRunning(); }
  void setHeld(bool held) override { held_ = held; }
  bool countsFromReturn() const override { return fromReturn_; }
  bool breakWaitsForUser() const override { return waitingSince_.has_value() && !announced_; }
  void canTellFilms(std::function<void(bool)> done) override {
    busy_.canTell(BusyCauses::Cause::fullScreen, std::move(done));
  }

 private:
  // Counts from now, with what was known of the person's absence forgotten.
  void restartCount();
  // The absence, a due break's wait and the count from a return forgotten; a read on its way is ignored.
  void forgetAbsence();
  void tick(qint64 elapsedSeconds);
  void startBreak(const core::BreakSettings& settings);
  QCoro::Task<> runBreak(core::BreakSettings settings);
  // Idle time: a read when none is pending, and what its answer means.
  bool counts() const;
  bool watchesIdle() const;
  void readIdle();
  void readInhibit(std::chrono::milliseconds idle);
  void followIdle(std::chrono::milliseconds rawIdle, bool inhibited);
  void pollEvery(std::chrono::seconds interval);
  // Busy: the reminder's lead reached, a break due (or still waiting), and the card before a waited break.
  void reminderReached();
  void breakFallsDue();
  void announce();
  void countSleep(std::chrono::seconds slept);

  Services s_;
  shell::GlobalTimer ticker_;
  std::unique_ptr<shell::SleepWatch> sleepWatch_;
  core::Timer idlePoll_;
  bool held_ = false;
  bool breakRunning_ = false;
  bool fromReturn_ = false;
  bool readPending_ = false;
  // A read's answer is for the count it was asked in.
  quint64 generation_ = 0;
  // The idle time at the last read, and whether this absence has lasted a break.
  std::optional<std::chrono::milliseconds> lastIdle_;
  // The idle time at the last read that found a program keeping the session awake (reset by
  // input), and the absence as last counted from it.
  std::chrono::milliseconds watchedUntil_{0};
  std::chrono::milliseconds lastAway_{0};
  bool awayForABreak_ = false;
  // A due break: first asked whether anyone is there, then waiting for the person's return.
  bool checkingDue_ = false;
  bool breakWaits_ = false;
  // Busy: one question at a time; the card owed for a reminder left out; since when a due break waits,
  // whether the card for it came, and whether it comes now whatever the user does.
  BusyCauses busy_;
  core::Timer busyPoll_;
  bool busyPending_ = false;
  bool owesCard_ = false;
  std::optional<core::SteadyTime> waitingSince_;
  bool announced_ = false;
  bool capped_ = false;
};

}  // namespace norv::breaks
