#pragma once

#include "core/time/Clock.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace norv::ports {
class IBrowserControl;
struct BrowserTab;
}  // namespace norv::ports

namespace norv::blocking {

// The loop the browser blocker and the allowance tracker share: one pass over the
// browsers' front tabs, then the next pass one second after that one has finished.
class FrontTabPasses final : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kPassInterval{1000};
  using Handler = std::function<void(const std::vector<ports::BrowserTab>&)>;

  FrontTabPasses(ports::IBrowserControl& browsers, core::ITimerFactory& timers);
  ~FrontTabPasses() override;

  // Replaces a running loop: looks for the browsers again, and the first pass starts now.
  void start(Handler handler);
  // Answers of a pass still under way are then dropped; the handler may call this.
  void stop();

  bool isRunning() const { return running_; }
  std::uint64_t finishedPasses() const { return finishedPasses_; }

 private:
  void runPass(std::uint64_t generation);
  void handleTabs(std::uint64_t generation, const std::vector<ports::BrowserTab>& tabs);

  ports::IBrowserControl& browsers_;
  core::ITimerFactory& timers_;
  Handler handler_;
  bool running_ = false;
  std::uint64_t generation_ = 0;  // a stop or a new start turns older passes' answers away
  std::uint64_t finishedPasses_ = 0;
  core::Timer next_;
};

}  // namespace norv::blocking
