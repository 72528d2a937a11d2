#pragma once

#include "core/time/Clock.h"
#include "core/utils/Iso8601.h"
#include "daemon/blocking/WebsiteBlocking.h"
#include "daemonlink/DaemonLinkServer.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace norv::core {
class ISharedDefaults;
class ILoadSettingsUseCase;
class DeepWorkSession;
class Uuid;
struct Settings;
struct SystemLevelBlocking;
struct WebsiteBlockerSettings;
}  // namespace norv::core

namespace norv::ports {
class ICommandRunner;
}  // namespace norv::ports

namespace norv::daemon {

class ApplicationBlocker;
class ISerialWorker;
class NoticeFolder;
class SharedDefaultsMonitor;
struct Wishes;

// The services the Daemon works with. Owns nothing; the composition root
// builds them and keeps them alive longer than the Daemon and the worker's tasks.
struct DaemonServices {
  core::ISharedDefaults& sharedDefaults;
  // Reads the console user's settings afresh; throws when it cannot.
  core::ILoadSettingsUseCase& loadSettingsUseCase;
  SharedDefaultsMonitor& sharedDefaultsMonitor;
  IWebsiteBlocking& websites;
  ApplicationBlocker& applicationBlocker;
  ISerialWorker& worker;
  ports::ICommandRunner& commands;
  const core::IClock& clock;
  std::filesystem::path shutdownProgram;  // "/sbin/shutdown" under the root
};

// Takes the app's notices and turns them into blocking. Messages arrive on
// the thread of the link server; everything they change runs on the serial
// worker. What the daemon enforces follows the stored session keys, read as
// the app reads them: a notice is a cue to look, never a session of its own.
class Daemon final : public QObject {
  Q_OBJECT
 public:
  explicit Daemon(DaemonServices services);
  ~Daemon() override;

  // Queues the start-up: the stored session resumed, or else the standalone
  // blocking. Messages may come in from the server already.
  void start();
  // The UTF-8 JSON text of one DaemonLinkMessage, as the link server tells it.
  // Always on the same thread. The notices waiting for the worker are one task
  // (see NoticeFolder), whatever any peer sends and however fast.
  void didReceiveMessage(const std::string& data);
  // The machine woke from sleep; on the same thread as the messages. Timers on
  // the steady clock did not count the sleep: a session, or its closing break,
  // whose end passed meanwhile ends now.
  void machineDidWake();

  // The steps below run on the worker.
  // The start-up goes from whatever blocks are in force straight to the ones
  // it applies: the standalone blocking is not put in first when a session is
  // resumed.
  void startUp();
  void launchStandaloneServices();
  // True when the stored keys hold a session (resumed, or to be once the settings
  // can be read): the start-up then applies nothing else.
  bool restoreSession();
  void handleSessionStart(const std::string& sessionId);
  // A stop the stored keys contradict (they still hold their session) leaves the
  // session's block in force: a peer's bare line does not lift it.
  void handleStopNotice();
  // From the session's website block straight to the standalone one, or to
  // none: the sites both hold are never let through in between.
  void handleSessionStop();
  // A session's closing break: its blocks stay until the stop after it.
  void handleBreakStart();
  // Both settings notices in one reading of the settings.
  void handleSettingsUpdate(bool websites, bool applications);
  // Keys stored for a session of which no notice came (the app was ended between
  // writing them and telling the daemon) mean that session's block all the same.
  // A session in force ends at its stored end, or once its keys are removed,
  // with or without the app. Looks again every kKeysCheckInterval.
  void followStoredKeys();
  static constexpr std::chrono::seconds kKeysCheckInterval{2};
  // Runs on the caller's thread: launching the tool does not touch the blocking.
  void shutdownSystem();

 private:
  void act(const Wishes& wishes);
  // One look at the keys and the end of the session in force.
  void lookAtTheKeys();
  // What is in force at system level: the core's one function, on the settings and the session in force.
  static core::SystemLevelBlocking systemLevelInForce(const core::Settings& settings,
                                                      const core::DeepWorkSession* session);
  // Sites that block nothing lift whatever is in force.
  void applyWebsites(const std::optional<core::WebsiteBlockerSettings>& websites);
  void applyApplications(const std::set<std::string>& ids);
  enum class Enforcement { enforced, notEnforced };
  // The session's blocking replaces whatever is in force, or whatever an earlier run left.
  Enforcement startSessionEnforcement(const core::Settings& settings, const std::string& sessionId);
  void deleteSession();
  // The console user's settings, mended as the app mends them. A file that cannot be
  // read or decoded is logged, and the settings read last stay in force; none when
  // there is no file, or none was ever read.
  std::optional<core::Settings> readSettings();
  bool sessionKeyIsStored() const;
  // The stored id, as text, and end, when both are there and the end parses: an
  // end that does not parse names no session to take up or follow.
  struct StoredKeys {
    std::string id;
    core::Date end;
    bool operator==(const StoredKeys&) const = default;
  };
  std::optional<StoredKeys> storedKeys() const;
  // What the keys are now is known and acted on: only a change of them counts.
  void noteKeysActedOn();
  // The same for keys read before acting: a change made meanwhile counts. What
  // the keeper wrote back itself is what is stored then.
  void noteKeysActedOn(std::optional<StoredKeys> readBefore);
  // The session enforced, with the keys as they were just before.
  Enforcement enforceStoredOrNoticed(const core::Settings& settings, const std::string& sessionId);
  // Whether the session in force ends now: its end has come, or its keys are gone.
  // With `lookAhead`, an end due before the next look gets a look of its own.
  bool endsEnforcedSession(bool lookAhead);
  void endEnforcedSessionAt(std::uint64_t enforcement);

  DaemonServices services_;
  // The id the keeper had to write back itself when it started enforcing:
  // the app had already removed the keys (its stop was on the way), so the
  // stop takes them out again instead of leaving them behind.
  std::optional<std::string> keysWrittenBackFor_;
  // The keys as they were at the last start, stop or resume: a stop leaves them
  // stored a moment longer, and that must not start the session again.
  std::optional<StoredKeys> keysActedOn_;
  // The session whose block is in force, with its stored end (past its closing break); none after a stop.
  struct Enforced {
    std::string id;
    core::Date end;
    std::uint64_t number = 0;
  };
  std::optional<Enforced> enforced_;
  std::uint64_t enforcements_ = 0;
  // Set when the last enforcement made the keeper write keys back.
  bool keeperWroteKeys_ = false;
  // The settings last read whole, and why the file last could not be read (said once).
  std::unique_ptr<core::Settings> lastRead_;
  std::string unreadableSaid_;
  std::unique_ptr<NoticeFolder> notices_;
};

}  // namespace norv::daemon
