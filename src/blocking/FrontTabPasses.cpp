/*
 * Polls the browsers' front tabs: each pass asks for them asynchronously and hands them to the
 * handler, then a one-shot timer starts the next pass. Every stop or start bumps generation_, and
 * each pass carries the value it began with, so late answers from an older run are dropped.
 */
#include "blocking/FrontTabPasses.h"

#include "ports/BrowserControl.h"

#include <QPointer>

namespace norv::blocking {

FrontTabPasses::FrontTabPasses(ports::IBrowserControl& browsers, core::ITimerFactory& timers)
    : browsers_(browsers), timers_(timers) {}

FrontTabPasses::~FrontTabPasses() { stop(); }

void FrontTabPasses::start(Handler handler) {
  stop();
  handler_ = std::move(handler);
  running_ = true;
  browsers_.refreshBrowsers();
  runPass(generation_);
}

void FrontTabPasses::stop() {
  ++generation_;
  running_ = false;
  next_.cancel();
}

void FrontTabPasses::runPass(std::uint64_t generation) {
  browsers_.frontTabs([self = QPointer(this), generation](const std::vector<ports::BrowserTab>& tabs) {
    if (self) self->handleTabs(generation, tabs);
  });
}

void FrontTabPasses::handleTabs(std::uint64_t generation, const std::vector<ports::BrowserTab>& tabs) {
  if (generation != generation_) return;
  const Handler handler = handler_;  // the handler may restart the loop with another one
  handler(tabs);
  // The handler called stop or start, which changed generation_, so this run schedules no further
  // pass and is not counted.
  if (generation != generation_) return;
  ++finishedPasses_;
  next_ = timers_.singleShot(kPassInterval, [this, generation] { runPass(generation); });
}

}  // namespace norv::blocking
