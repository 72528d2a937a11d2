/*
 * Decides whether a due break should wait. It asks desktop sources in a fixed order and reports
 * the first cause that answers busy. A cause is asked only when its source exists and its
 * BreakSettings switch is on. Every reply is asynchronous: with nothing to read, a queued call
 * answers, and otherwise each source's read callback continues the chain. Each chained callback
 * holds a QPointer, so nothing runs after this object is destroyed. The full-screen cause combines
 * two sources, the focused full-screen window and the idle inhibitor.
 */
#include "breaks/BusyCauses.h"

#include <QPointer>

namespace norv::breaks {
namespace {

// askFrom walks this order and stops at the first busy cause, so Do Not Disturb is reported even
// while a call is also active.
constexpr BusyCauses::Cause kOrder[] = {BusyCauses::Cause::doNotDisturb, BusyCauses::Cause::fullScreen,
                                        BusyCauses::Cause::call};

}  // namespace

BusyCauses::BusyCauses(Sources sources, QObject* parent) : QObject(parent), sources_(sources) {}

const char* BusyCauses::name(Cause cause) {
  switch (cause) {
    case Cause::doNotDisturb:
      return "Do Not Disturb is on";
    case Cause::fullScreen:
      return "a full-screen window has the focus, or a program keeps the session awake";
    case Cause::call:
      return "another program uses the camera or microphone";
  }
  // Reached only for a value outside the enum.
  return "?";
}

bool BusyCauses::hasSource(Cause cause) const {
  switch (cause) {
    case Cause::doNotDisturb:
      return sources_.doNotDisturb;
    case Cause::fullScreen:
      // Either source is enough, because readFilm falls back on whichever one exists.
      return sources_.fullScreen || sources_.idleInhibit;
    case Cause::call:
      return sources_.capture;
  }
  return false;
}

bool BusyCauses::asks(Cause cause, const core::BreakSettings& settings) const {
  // Without a source, the user's switch has no effect: watches() and askFrom skip the cause.
  if (!hasSource(cause)) return false;
  switch (cause) {
    case Cause::doNotDisturb:
      return settings.waitsDuringDoNotDisturb;
    case Cause::fullScreen:
      return settings.waitsDuringFullScreen;
    case Cause::call:
      return settings.waitsDuringCalls;
  }
  return false;
}

void BusyCauses::readFilm(std::function<void(std::optional<bool>)> done) {
  // The result is true if either source says on. It is false if at least one source answered and
  // neither said on, and none if neither answered. For example, full screen unknown and inhibitor
  // false gives false.
  auto inhibit = [self = QPointer<BusyCauses>(this), done = std::move(done)](std::optional<bool> fullScreen) {
    if (!self) return;
    if (fullScreen.value_or(false) || !self->sources_.idleInhibit) return done(fullScreen);
    self->sources_.idleInhibit->read([fullScreen, done](std::optional<bool> inhibited) {
      if (inhibited.value_or(false)) return done(true);
      // Here each optional converts to bool by presence, not by value: any answer at all, when
      // neither was true, gives false.
      done(fullScreen || inhibited ? std::optional<bool>(false) : std::nullopt);
    });
  };
  // Even with no full-screen source the inhibitor is still asked, after a queued hop, so done
  // never runs inside this call.
  if (!sources_.fullScreen) {
    // Past the first, this runs in a source's answer, which already came later.
    QMetaObject::invokeMethod(
        this, [inhibit = std::move(inhibit)] { inhibit(std::nullopt); }, Qt::QueuedConnection);
    return;
  }
  sources_.fullScreen->read(std::move(inhibit));
}

void BusyCauses::canTell(Cause cause, std::function<void(bool)> done) {
  if (!hasSource(cause)) {
    QMetaObject::invokeMethod(
        this, [done = std::move(done)] { done(false); }, Qt::QueuedConnection);
    return;
  }
  // A source that answers at all, on or off, means the cause can be told; nullopt means it cannot.
  auto told = [self = QPointer<BusyCauses>(this), done = std::move(done)](std::optional<bool> answer) {
    if (self) done(answer.has_value());
  };
  switch (cause) {
    case Cause::doNotDisturb:
      return sources_.doNotDisturb->read(std::move(told));
    case Cause::fullScreen:
      return readFilm(std::move(told));
    case Cause::call:
      return sources_.capture->read(std::move(told));
  }
}

bool BusyCauses::watches(const core::BreakSettings& settings) const {
  for (Cause cause : kOrder)
    if (asks(cause, settings)) return true;
  return false;
}

void BusyCauses::ask(const core::BreakSettings& settings, Reply done) {
  // The empty reply is queued as well, so done never runs inside ask() itself.
  if (!watches(settings)) {
    QMetaObject::invokeMethod(
        this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
    return;
  }
  askFrom(0, settings, std::move(done));
}

// Settings are held by value so that each step of the chain carries its own copy across the
// asynchronous reads.
void BusyCauses::askFrom(std::size_t index, core::BreakSettings settings, Reply done) {
  while (index < std::size(kOrder) && !asks(kOrder[index], settings)) ++index;
  // Past the first, this runs in a source's answer, which already came later.
  if (index >= std::size(kOrder)) return done(std::nullopt);
  const Cause cause = kOrder[index];
  QPointer<BusyCauses> self(this);
  // Each answer either ends the chain with this cause or resumes the walk at the next index,
  // passing done on by copy.
  auto next = [self, cause, index, settings = std::move(settings), done = std::move(done)](std::optional<bool> busy) {
    if (!self) return;
    // Not known counts as free: a desktop that cannot tell never holds a break back.
    if (busy.value_or(false)) return done(cause);
    self->askFrom(index + 1, settings, done);
  };
  switch (cause) {
    case Cause::doNotDisturb:
      return sources_.doNotDisturb->read(std::move(next));
    case Cause::fullScreen:
      return readFilm(std::move(next));
    case Cause::call:
      return sources_.capture->read(std::move(next));
  }
}

}  // namespace norv::breaks
