#pragma once

#include "core/ipc/XPCServer.h"
#include "core/time/Clock.h"
#include "daemon/blocking/WebsiteBlocking.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace norv::core {
class IUserDefaults;
class ILoadSettingsUseCase;
struct Settings;
struct WebsiteBlockerSettings;
struct BlockedApplicationsSettings;
}  // namespace norv::core

namespace norv::platform {
class ICommandRunner;
}

namespace norv::daemon {

class ApplicationBlocker;
class ISerialWorker;
class UserDefaultsMonitor;

// The services the Daemon works with. Owns nothing; the composition root
// builds them and keeps them alive longer than the Daemon and the worker's tasks.
struct DaemonServices {
  core::IUserDefaults& userDefaults;
  // Reads the console user's settings afresh; throws when it cannot.
  core::ILoadSettingsUseCase& loadSettingsUseCase;
  UserDefaultsMonitor& userDefaultsMonitor;
  IWebsiteBlocking& websites;
  ApplicationBlocker& applicationBlocker;
  ISerialWorker& worker;
  platform::ICommandRunner& commands;
  const core::IClock& clock;
  std::filesystem::path shutdownProgram;  // "/sbin/shutdown" under the root
};

// Takes the app's notices and turns them into blocking. Messages arrive on
// the thread of the link server; everything they change runs on the serial
// worker, in arrival order.
class Daemon final : public ipc::IXPCServerDelegate {
 public:
  explicit Daemon(DaemonServices services);

  // Sets itself as the server's delegate, runs `installSignalHandlers`,
  // starts the server, then queues the standalone blocking and the
  // resumption of a stored session. False when the server cannot listen:
  // nothing is queued then, and the process must end so that it is restarted.
  [[nodiscard]] bool start(ipc::XPCServer* server, const std::function<void()>& installSignalHandlers = {});
  void didReceiveMessage(const std::string& data) override;

  // The steps below run on the worker.
  void launchStandaloneServices();
  void restoreSession();
  void handleSessionStart(const std::string& sessionId);
  void handleSessionStop();
  void handleBreakStart();
  void handleWebsiteSettingsUpdate();
  void applyApplicationBlockingSettings();
  // Runs on the caller's thread: launching the tool does not touch the blocking.
  void shutdownSystem();

 private:
  void applyWebsiteSettings(const core::WebsiteBlockerSettings& settings);
  void applyApplicationBlockingRule(const core::BlockedApplicationsSettings& settings);
  void startApplicationBlocking(const core::BlockedApplicationsSettings& settings);
  void startSessionEnforcement(const std::string& sessionId);
  void deleteSession();
  std::optional<core::Settings> loadSettingsQuietly();
  bool sessionKeyIsStored() const;

  DaemonServices services_;
  // The id the keeper had to write back itself when it started enforcing:
  // the app had already removed the keys (its stop was on the way), so the
  // stop takes them out again instead of leaving them behind.
  std::optional<std::string> keysWrittenBackFor_;
};

}  // namespace norv::daemon
