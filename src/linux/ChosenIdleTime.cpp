/*
 * Picks an idle-time source by trying each form in order until one gives a value, then reads only
 * that one from then on. desktopForms builds the list: the two D-Bus services always, and a
 * Wayland form and an X11 form only when their display names are non-empty. Before a choice is
 * made, tryFrom walks the list one form at a time through each form's reply callback. Running out
 * of forms gives no value, logs that once and leaves chosen_ unset, so the next read starts again
 * at index 0.
 */
#include "linux/ChosenIdleTime.h"

#include <QDBusConnection>

#include "linux/DBusIdleTime.h"
#include "linux/WaylandIdleTime.h"
#include "linux/X11IdleTime.h"

namespace norv::linux {

std::vector<ChosenIdleTime::Form> ChosenIdleTime::desktopForms(const QDBusConnection& sessionBus,
                                                               const QString& waylandDisplay, const QString& x11Display,
                                                               const core::IClock& clock, core::ITimerFactory& timers) {
  std::vector<Form> forms;
  // The two D-Bus services always come first, Mutter's before the screen saver's; the title is
  // copied out before the service is moved into its form.
  for (auto service : {DBusIdleTime::mutter(), DBusIdleTime::screenSaver()}) {
    std::string title = service.title.toStdString();
    forms.push_back({std::move(title), std::make_unique<DBusIdleTime>(sessionBus, std::move(service))});
  }
  if (!waylandDisplay.isEmpty())
    forms.push_back({"the Wayland compositor's idle notifications",
                     std::make_unique<WaylandIdleTime>(waylandDisplay, clock, timers)});
  if (!x11Display.isEmpty())
    forms.push_back({"the X server's screen saver", std::make_unique<X11IdleTime>(x11Display)});
  return forms;
}

ChosenIdleTime::ChosenIdleTime(std::vector<Form> forms, ports::LogSink log, QObject* parent)
    : QObject(parent), forms_(std::move(forms)), log_(std::move(log)) {}

ChosenIdleTime::~ChosenIdleTime() = default;

std::string ChosenIdleTime::chosen() const { return chosen_ ? forms_[*chosen_].title : std::string(); }

void ChosenIdleTime::read(Reply done) {
  // Once a form is chosen, no other is tried again, even when the chosen one later gives no value:
  // its empty answer goes straight to the caller.
  if (chosen_) return forms_[*chosen_].idleTime->read(std::move(done));
  tryFrom(0, std::move(done));
}

void ChosenIdleTime::tryFrom(std::size_t index, Reply done) {
  if (index >= forms_.size()) {
    // std::exchange makes the log line appear only the first time the list runs out, though the
    // search itself is repeated at every read.
    if (!std::exchange(toldNone_, true))
      ports::logTo(log_, ports::LogLevel::info,
                   "No idle time on this desktop: time away from the computer is not counted");
    // Queued, so done runs on a later turn of the event loop, never inside the caller's own call
    // to read.
    QMetaObject::invokeMethod(
        this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
    return;
  }
  // The forms belong to this object: a reply after it is gone never comes.
  forms_[index].idleTime->read([this, index, done = std::move(done)](std::optional<std::chrono::milliseconds> idle) {
    // A form without a value hands the same done to the next index; with three forms giving none,
    // the chain runs 0, 1, 2, then 3, where the end-of-list branch answers.
    if (!idle) return tryFrom(index + 1, done);
    if (!chosen_) {
      // Guarded because another read still in flight may have chosen meanwhile; the first form to
      // answer is kept.
      chosen_ = index;
      ports::logTo(log_, ports::LogLevel::info, "Idle time from " + forms_[index].title);
    }
    done(idle);
  });
}

}  // namespace norv::linux
