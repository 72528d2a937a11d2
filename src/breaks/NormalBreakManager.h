#pragma once

#include <QObject>

#include <functional>
#include <optional>

#include "core/domain/FeatureSettings.h"
#include "core/time/Clock.h"
#include "shell/BreakTimer.h"
#include "ui/panel/CountdownPanel.h"

namespace norv::breaks {

// The countdown of a normal break: "Remaining time" in the countdown panel, hidden
// again when the break's seconds have elapsed; then the completion runs. One
// countdown at a time. GUI thread only.
class NormalBreakManager final : public QObject {
  Q_OBJECT
 public:
  explicit NormalBreakManager(core::ITimerFactory& timers, QObject* parent = nullptr);

  // A duration of 0 or less ends at once, after the panel was shown.
  void start(const core::BreakSettings& settings, ui::CountdownPanel& pill, std::function<void()> completion);
  bool isCounting() const { return breakTimer_.isRunning(); }
  // None while not counting.
  std::optional<qint64> secondsLeft() const;
  // The machine slept for `seconds`: they count, and a countdown they reach past ends.
  void skip(std::int64_t seconds);

 private:
  core::ITimerFactory& timers_;
  shell::BreakTimer breakTimer_;
  QMetaObject::Connection connection_;
  ui::CountdownPanel* pill_ = nullptr;
  std::int64_t duration_ = 0;
  std::int64_t elapsed_ = 0;
};

}  // namespace norv::breaks
