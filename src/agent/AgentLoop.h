#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/time/Clock.h"

namespace norv::agent {

// Whether the app runs for this user.
class IAppProbe {
 public:
  virtual ~IAppProbe() = default;
  virtual bool isAppRunning() = 0;
};

// Starts the app in the background and does not wait for it.
class IAppLauncher {
 public:
  virtual ~IAppLauncher() = default;
  // Nothing on success, otherwise a description of why the app could not be started.
  virtual std::optional<std::string> launch(const std::filesystem::path& app) = 0;
};

class IAgentLog {
 public:
  virtual ~IAgentLog() = default;
  virtual void error(const std::string& message) = 0;
};

inline constexpr std::chrono::milliseconds kPauseWhileRunning{1000};
inline constexpr std::chrono::milliseconds kPauseAfterLaunch{3000};

// Keeps the app running: checks once a second while it runs, opens it again as soon as it does not,
// and gives a starting app three seconds before asking again.
class AgentLoop {
 public:
  // Called once, when the app is no longer where it is expected, with the status the process
  // exits with (always 0).
  using Finished = std::function<void(int status)>;

  AgentLoop(std::filesystem::path app, IAppProbe& probe, IAppLauncher& launcher, core::ITimerFactory& timers,
            IAgentLog& log);

  // The first check runs at once; the next ones on the timers.
  void start(Finished finished);

 private:
  void check();
  bool appIsMissing() const;

  std::filesystem::path app_;
  IAppProbe& probe_;
  IAppLauncher& launcher_;
  core::ITimerFactory& timers_;
  IAgentLog& log_;
  Finished finished_;
  core::Timer next_;
  // The failure logged last, until a launch works.
  std::optional<std::string> lastFailure_;
};

}  // namespace norv::agent
