#include "breaks/BusyCauses.h"

#include <QPointer>

namespace norv::breaks {
namespace {

constexpr BusyCauses::Cause kOrder[] = {BusyCauses::Cause::doNotDisturb, BusyCauses::Cause::fullScreen,
                                        BusyCauses::Cause::call};

}  // namespace

BusyCauses::BusyCauses(Sources sources, QObject* parent) : QObject(parent), sources_(sources) {}

const char* BusyCauses::name(Cause cause) {
  switch (cause) {
    case Cause::doNotDisturb:
      return "Do Not Disturb is on";
    case Cause::fullScreen:
      return "a full-screen window has the focus";
    case Cause::call:
      return "another program uses the camera or microphone";
  }
  return "?";
}

bool BusyCauses::asks(Cause cause, const core::BreakSettings& settings) const {
  switch (cause) {
    case Cause::doNotDisturb:
      return settings.waitsDuringDoNotDisturb && sources_.doNotDisturb;
    case Cause::fullScreen:
      return settings.waitsDuringFullScreen && sources_.fullScreen;
    case Cause::call:
      return settings.waitsDuringCalls && sources_.capture;
  }
  return false;
}

bool BusyCauses::watches(const core::BreakSettings& settings) const {
  for (Cause cause : kOrder)
    if (asks(cause, settings)) return true;
  return false;
}

void BusyCauses::ask(const core::BreakSettings& settings, Reply done) {
  if (!watches(settings)) {
    QMetaObject::invokeMethod(
        this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
    return;
  }
  askFrom(0, settings, std::move(done));
}

void BusyCauses::askFrom(std::size_t index, core::BreakSettings settings, Reply done) {
  while (index < std::size(kOrder) && !asks(kOrder[index], settings)) ++index;
  // Past the first, this runs in a source's answer, which already came later.
  if (index >= std::size(kOrder)) return done(std::nullopt);
  const Cause cause = kOrder[index];
  QPointer<BusyCauses> self(this);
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
      return sources_.fullScreen->read(std::move(next));
    case Cause::call:
      return sources_.capture->read(std::move(next));
  }
}

}  // namespace norv::breaks
