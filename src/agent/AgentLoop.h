#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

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

// The loop's only notion of time: it blocks the calling thread.
class IAgentClock {
 public:
  virtual ~IAgentClock() = default;
  virtual void sleepFor(std::chrono::milliseconds duration) = 0;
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
  AgentLoop(std::filesystem::path app, IAppProbe& probe, IAppLauncher& launcher, IAgentClock& clock, IAgentLog& log);

  // Returns only once the app is no longer where it is expected; the process then exits with this
  // status (always 0).
  int run();

 private:
  bool appIsMissing() const;

  std::filesystem::path app_;
  IAppProbe& probe_;
  IAppLauncher& launcher_;
  IAgentClock& clock_;
  IAgentLog& log_;
  // The failure logged last, until a launch works.
  std::optional<std::string> lastFailure_;
};

}  // namespace norv::agent
