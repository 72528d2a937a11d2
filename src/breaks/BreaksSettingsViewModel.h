#pragma once

#include "core/domain/Enumerations.h"

#include <QObject>

#include <optional>
#include <string>

namespace norv::core {
class AppState;
}
namespace norv::shell {
class IAlertManager;
}  // namespace norv::shell
namespace norv::breaks {
class IBreakScheduler;
}

namespace norv::breaks {

// The global break settings, read from and written to the shared settings.
// Reads never write back: a stored value outside the lists keeps its value
// until the user picks an item.
class BreaksSettingsViewModel : public QObject {
  Q_OBJECT
 public:
  BreaksSettingsViewModel(core::AppState& appState, breaks::IBreakScheduler& breakScheduler,
                          shell::IAlertManager& alerts, QObject* parent = nullptr);

  bool isEnabled() const;
  core::BreakDuration breakDuration() const;
  void setBreakDuration(core::BreakDuration duration);
  core::IntervalBetweenBreaks intervalBetweenBreaks() const;
  void setIntervalBetweenBreaks(core::IntervalBetweenBreaks interval);
  core::BreakMode mode() const;
  void setMode(core::BreakMode mode);
  // Only the afk and eye-relief modes offer the custom image.
  bool showsImageRow() const;
  std::optional<std::string> customImagePath() const;
  void setCustomImagePath(std::optional<std::string> path);

  // What a due break waits for: each cause on its own switch.
  enum class WaitCause { doNotDisturb, fullScreen, call };
  bool waitsDuring(WaitCause cause) const;
  void setWaitsDuring(WaitCause cause, bool waits);
  // Whether this desktop can tell a film or slides, for which the full-screen switch waits (asked
  // once, as the pane opens); none until it answered. Where it cannot, the switch says so.
  std::optional<bool> filmsTold() const { return filmsTold_; }

  // Flips the switch; outside a session the shared timer follows it.
  void toggleBreaks();

  // The item a stored value shows as.
  static core::BreakDuration durationShown(std::int64_t seconds);
  static core::IntervalBetweenBreaks intervalShown(std::int64_t seconds);

 signals:
  void settingsChanged();

 private:
  core::AppState& appState_;
  breaks::IBreakScheduler& breakScheduler_;
  shell::IAlertManager& alerts_;
  std::optional<bool> filmsTold_;
};

}  // namespace norv::breaks
