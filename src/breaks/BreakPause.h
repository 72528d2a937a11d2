#pragma once

// The pause of the scheduled breaks (see IBreakPause.h). Its end is kept in the shared defaults, so
// a pause outlives a restart of the app; an end already past, or further ahead than any pause the
// menu offers (the clock was set back), is dropped when read.

#include <string_view>

#include "breaks/IBreakPause.h"
#include "core/storage/SharedDefaults.h"

namespace norv::breaks {

class BreakPause final : public IBreakPause {
  Q_OBJECT
 public:
  struct Services {
    core::ISharedDefaults& sharedDefaults;
    const core::IClock& clock;
    core::ITimerFactory& timers;
  };
  // Seconds since the epoch at which the pause ends.
  static constexpr std::string_view kPausedUntilKey = "breaks_paused_until";
  // No pause the menu offers is longer (until tomorrow morning, over a change of daylight saving time).
  static constexpr std::chrono::hours kLongestPause{26};

  explicit BreakPause(Services services, QObject* parent = nullptr);

  std::optional<core::WallTime> pausedUntil() const override { return until_; }
  void pauseFor(std::chrono::seconds length) override;
  void pauseUntilTomorrow() override;
  void resume() override;

  // The first kMorningHour o'clock after `now`, in local time.
  static core::WallTime nextMorning(core::WallTime now);

 private:
  void pauseUntil(core::WallTime end);
  void watchEnd();
  void end();

  Services s_;
  std::optional<core::WallTime> until_;
  core::Timer check_;
};

}  // namespace norv::breaks
