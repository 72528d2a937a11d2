#pragma once

// The scheduled breaks (see IBreakScheduler.h): a one-second ticker counting from
// its start, the interval read from the settings at each second, the reminder at
// the lead, then the break; the next interval counts from the break's end.

#include <QCoro/QCoroTask>

#include "breaks/IBreakScheduler.h"
#include "core/domain/FeatureSettings.h"
#include "core/time/Clock.h"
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
  struct Services {
    core::AppState& state;
    IBreakManager& breakManager;
    // Closes the reminder card when its break starts.
    shell::WindowManager& windowManager;
    const core::IClock& clock;
    core::ITimerFactory& timers;
  };

  explicit BreakScheduler(Services services, QObject* parent = nullptr);

  void start() override { ticker_.restart(); }
  void stop() override;
  void delay(std::chrono::seconds by) override { ticker_.delay(by); }
  bool isRunning() const override { return ticker_.isRunning(); }
  void setHeld(bool held) override { held_ = held; }

 private:
  void tick(qint64 elapsedSeconds);
  QCoro::Task<> runBreak(core::BreakSettings settings);

  Services s_;
  shell::GlobalTimer ticker_;
  bool held_ = false;
  bool breakRunning_ = false;
};

}  // namespace norv::breaks
