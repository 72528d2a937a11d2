#pragma once

// When the next scheduled break is due, as everyone else asks it: the one place that
// applies what is in force (InForceController) starts the count with the features
// and the breaks' switch, stops it and holds it through a session and starts it
// again after; the reminder card delays or skips the break; the status menu reads
// the seconds left; a break taken by hand goes through it too. Time away from the computer, as long as a break, counts
// as that break; a break due while the person is away waits for their return. GUI thread only.

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

namespace norv::breaks {

class IBreakScheduler : public QObject {
  Q_OBJECT
 public:
  // The reminder card comes this long before a break.
  static constexpr qint64 kReminderLeadSeconds = 120;
  // A break due while the user is busy waits this long at most (the Breaks pane says "half an hour").
  static constexpr std::chrono::minutes kLongestWait{30};

  using QObject::QObject;
  ~IBreakScheduler() override = default;

  // Counts the time between breaks from now, also when it was counting.
  virtual void start() = 0;
  // No more counting, reminders or breaks until the next start; a reminder card shown goes.
  virtual void stop() = 0;
  // The break and its reminder come later by `by`; nothing while stopped.
  virtual void delay(std::chrono::seconds by) = 0;
  // A break the user asks for now (the menu's "Start break", the card's "Start now"), as if it fell
  // due: the break the settings say, and the next one counted from its end. While breaks are off
  // only a normal break of the `length` the user chose starts (none without one). Nothing while
  // a break runs.
  virtual void takeBreak(std::optional<std::chrono::seconds> length = std::nullopt) = 0;
  virtual bool isRunning() const = 0;
  // While held (a session runs) the count goes on but brings no reminder or break.
  virtual void setHeld(bool held) = 0;
  // The count runs from the person's return after an absence that counted as a break.
  virtual bool countsFromReturn() const = 0;
  // A due break waits for the user to be free (Do Not Disturb, a full-screen window, a call).
  virtual bool breakWaitsForUser() const = 0;
  // Whether this desktop can tell a film or slides (a full-screen window, a program keeping the
  // session awake), for which a due break waits; `done` runs once, later, and never once the
  // schedule is gone.
  virtual void canTellFilms(std::function<void(bool)> done) = 0;

 signals:
  // Each second while counting: the seconds left before the break (may be negative).
  void secondsLeftChanged(qint64 seconds);
  // The lead before a break is reached: the reminder card's moment.
  void reminderDue();
  // The person came back from an absence as long as a break: the count starts again from their return.
  void awayCounted();
  // A due break began to wait for the user: "doNotDisturb", "fullScreen" or "call" (the camera or
  // the microphone in use).
  void breakWaits(const QString& cause);
};

}  // namespace norv::breaks
