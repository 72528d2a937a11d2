#pragma once

#include "blocking/IApplicationBlocker.h"
#include "core/processes/ProcessSweep.h"
#include "core/time/Clock.h"

#include <QObject>
#include <QString>

#include <sys/types.h>
#include <chrono>
#include <list>
#include <memory>
#include <set>
#include <string>

namespace norv::ports {
class IAppIdentityResolver;
class IProcessHandle;
class IProcessTable;
}  // namespace norv::ports

namespace norv::blocking {

// The user's processes as /proc shows them: a sweep at start, then a scan once a
// second in which every process not seen before counts as launched. What may end
// is the sweep's policy (core/processes/ProcessSweep.h). A blocked process gets
// SIGTERM, then SIGKILL after the grace period, through the sweep's handle.
class ProcessApplicationBlocker final : public QObject, public IApplicationBlocker {
  Q_OBJECT
 public:
  struct Config {
    uid_t uid;
    pid_t ownPid;
    std::chrono::milliseconds period{1000};
    std::chrono::milliseconds grace{2000};
  };

  ProcessApplicationBlocker(ports::IProcessTable& processes, ports::IAppIdentityResolver& identities,
                            core::ITimerFactory& timers, Config config);
  ~ProcessApplicationBlocker() override;

  void start(const std::set<std::string>& applicationIds) override;
  void stop() override;
  bool isBlocking() const { return started_; }

  // Examines the processes not seen before (all of them at the first call).
  void scan();

 signals:
  // A blocked application was found running and is being ended.
  void applicationEnded(const QString& applicationId);

 private:
  struct Ending;
  void end(std::unique_ptr<ports::IProcessHandle> handle);

  core::ProcessSweep sweep_;
  core::ITimerFactory& timers_;
  Config config_;
  bool started_ = false;
  std::set<std::string> blocked_;
  std::set<pid_t> seen_;
  core::Timer ticker_;
  // Processes sent SIGTERM whose grace period runs; ended ones stay ended after a stop.
  std::list<Ending> endings_;
};

}  // namespace norv::blocking
