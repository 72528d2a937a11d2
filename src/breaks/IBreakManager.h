#pragma once

// One break at a time, for the two callers that start breaks: the coordinator's
// scheduled breaks (and "Start now" / the menu's break item) and the closing break
// of a deep work session.
//
//   co_await breakManager.startBreak(settings.breakSettings);   // throws a camera error
//
// A start while a break runs is ignored. Each start and end is told once, by the
// signals: the sessions manager ends its session on breakDidEnd(), the break
// schedule counts again from it.

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

#include "core/domain/Enumerations.h"
#include "core/domain/FeatureSettings.h"

namespace norv::breaks {

class IBreakManager : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~IBreakManager() override = default;

  // Returns once the break has started; the break ends later by itself, also while
  // the screen is locked. An away or exercise break whose camera cannot start runs by
  // time alone, its overlay saying that no camera is available; a normal break whose
  // banner cannot be shown counts down all the same. Its overlays cannot be closed
  // before its end.
  virtual QCoro::Task<> startBreak(core::BreakSettings settings) = 0;
  virtual bool isInBreak() const = 0;
  // Seconds left of the running break (held while an away break waits for the user to leave);
  // none while no break runs.
  virtual std::optional<qint64> secondsLeft() const = 0;
  // The app quits (the status menu's Quit, SIGTERM, the end of the desktop session): the
  // overlays close with it instead of holding it in.
  virtual void appIsQuitting() = 0;

 signals:
  void breakDidStart();
  // The break that starts: its mode as it runs (an exercise break without its model runs as a
  // normal one) and how long it is meant to last.
  void breakBegan(norv::core::BreakMode mode, qint64 plannedSeconds);
  // Also after a break that could not start (its camera failed): a session waiting
  // for its closing break ends then.
  void breakDidEnd();
};

}  // namespace norv::breaks
