#pragma once

#include "core/time/Clock.h"

#include <QString>

#include <sys/types.h>
#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/Observers.h"

namespace norv::shell {
class UserNotifications;
}

namespace norv::ports {
class IBrowserExtensionCheck;
struct BrowserWithoutExtension;
}  // namespace norv::ports

namespace norv::blocking {

// A browser that runs without Norv's extension blocks nothing before a request: a Firefox profile
// made before Norv was installed, say, runs the extension only from its next start. When website
// blocking comes into force, once more a little later (a browser started with it may still be
// connecting), and while it is in force a little after a browser starts, the user is told to
// restart each such browser, once per browser process.
class MissingExtensionNotice {
 public:
  static constexpr std::chrono::seconds kSecondLook{30};
  // After a browser started: time for its extension to connect. Starts meanwhile share the look.
  static constexpr std::chrono::seconds kLookAfterStart{30};
  // The processes the user was told about (or is being told): pid and start time.
  using Told = std::set<std::pair<pid_t, std::uint64_t>>;

  MissingExtensionNotice(ports::IBrowserExtensionCheck& check, shell::UserNotifications& notifications,
                         core::ITimerFactory& timers);

  // Website blocking came into force (or changed while in force).
  void blockingStarted();
  // Website blocking ended: no later look.
  void blockingStopped();

  // What the user does about `browser` ("Firefox"), in one sentence.
  static QString advice(const std::string& browser);

 private:
  void look();
  void tellAbout(const std::vector<ports::BrowserWithoutExtension>& browsers);

  ports::IBrowserExtensionCheck& check_;
  shell::UserNotifications& notifications_;
  core::ITimerFactory& timers_;
  core::Timer secondLook_;
  core::Timer lookAfterStart_;
  core::Subscription starts_;
  // A look's answer after this object is gone finds it expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Shared with a banner under way, which forgets its process when it cannot be shown.
  std::shared_ptr<Told> told_ = std::make_shared<Told>();
};

}  // namespace norv::blocking
