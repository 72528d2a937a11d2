// The start-up: the stored session taken up, or the standalone blocks, and the looks set going.
#include "daemon/Daemon.h"

#include "core/domain/InForce.h"
#include "core/domain/Settings.h"
#include "core/storage/SharedDefaults.h"
#include "core/utils/Uuid.h"
#include "daemon/DaemonSteps.h"
#include "daemon/HeldSession.h"
#include "daemon/NoticeFolder.h"
#include "daemon/support/Log.h"
#include "daemon/support/SerialWorker.h"
#include "ports/CommandRunner.h"

#include <exception>

namespace norv::daemon {

Daemon::Daemon(DaemonServices services)
    : services_(std::move(services)),
      notices_(std::make_unique<NoticeFolder>(services_.worker, [this](const Wishes& wishes) { act(wishes); })) {}

Daemon::~Daemon() = default;

void Daemon::start() {
  qCInfo(daemonLog, "Norv daemon starting...");
  services_.worker.post([this] {
    startUp();
    steps::giveFreeHeapBack();
  });
  // Logged once the start-up work above has run.
  services_.worker.post([] { qCInfo(daemonLog, "Norv daemon has started."); });
  services_.worker.postAfter(kKeysCheckInterval, [this] { followStoredKeys(); });
}

void Daemon::startUp() {
  if (!restoreSession()) launchStandaloneServices();
}

bool Daemon::restoreSession() {
  const auto keys = storedSessionKeys(services_.sharedDefaults);
  if (!keys.idStored) return false;
  const auto settings = readSettings();
  if (!settings) {
    // Nothing to read the keys against: a session they may hold is taken up once the settings can be read.
    return keys.id && keys.end && services_.clock.wallNow() < *keys.end;
  }
  const auto reading = readKeys(keys, settings->deepWorkSessions, services_.clock.wallNow());
  if (reading.holdsUntil) {
    qCInfo(daemonLog, "Handling session %s start...", keys.id->toString().c_str());
    return enforceStoredOrNoticed(*settings, keys.id->toString()) == Enforcement::enforced;
  }
  // Keys of a session that is over, or that names none it could run, are removed, as the
  // app removes them; keys that cannot be read at all are the app's to mend.
  if (keys.id && keys.end) deleteSession();
  return false;
}

void Daemon::launchStandaloneServices() {
  qCInfo(daemonLog, "Launching the standalones services...");
  const auto settings = readSettings();
  if (!settings) return;
  const auto wanted = systemLevelInForce(*settings, nullptr);
  applyWebsites(wanted.websites);
  applyApplications(wanted.applicationIds);
}

void Daemon::shutdownSystem() {
  qCCritical(daemonLog, "System shutdown requested via daemon");
  try {
    services_.commands.startDetached(services_.shutdownProgram, {"-h", "now"});
    qCInfo(daemonLog, "System shutdown command executed successfully.");
  } catch (const std::exception& error) {
    qCCritical(daemonLog, "Failed to execute shutdown command: %s", error.what());
  }
}

}  // namespace norv::daemon
