// A session's block put in force, and lifted straight to the standalone one.
#include "daemon/Daemon.h"

#include "core/domain/InForce.h"
#include "core/domain/Settings.h"
#include "core/storage/SharedDefaults.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Uuid.h"
#include "daemon/ApplicationBlocker.h"
#include "daemon/DaemonSteps.h"
#include "daemon/HeldSession.h"
#include "daemon/SharedDefaultsMonitor.h"
#include "daemon/support/Log.h"

namespace norv::daemon {

namespace keys = core::defaults_keys;

core::SystemLevelBlocking Daemon::systemLevelInForce(const core::Settings& settings,
                                                     const core::DeepWorkSession* session) {
  // The app's own function on what the daemon knows: the settings and the session its keys name.
  return core::inForce({.settings = settings, .session = session, .featuresRun = true}).systemLevel;
}

void Daemon::applyWebsites(const std::optional<core::WebsiteBlockerSettings>& websites) {
  if (steps::blocksWebsites(websites))
    services_.websites.start(*websites);
  else
    services_.websites.stop();
}

void Daemon::applyApplications(const std::set<std::string>& ids) {
  if (ids.empty()) {
    services_.applicationBlocker.stop();
    return;
  }
  services_.applicationBlocker.update({ids.begin(), ids.end()});
  services_.applicationBlocker.start();
}

Daemon::Enforcement Daemon::enforceStoredOrNoticed(const core::Settings& settings, const std::string& sessionId) {
  auto before = storedKeys();
  const auto enforcement = startSessionEnforcement(settings, sessionId);
  noteKeysActedOn(std::move(before));
  return enforcement;
}

Daemon::Enforcement Daemon::startSessionEnforcement(const core::Settings& settings, const std::string& sessionId) {
  keeperWroteKeys_ = false;
  const auto id = core::Uuid::fromString(sessionId);
  const core::DeepWorkSession* session = steps::sessionNamed(settings, id);
  if (!session) {
    qCInfo(daemonLog, "Session not found.");
    deleteSession();
    return Enforcement::notEnforced;
  }
  // As the app reads it: a session with no length it could run for runs not at all.
  const auto length = session->runLengthInSeconds();
  if (!length || *length <= 0) {
    qCInfo(daemonLog, "Session %s has no length it could run for; it is not enforced.", id->toString().c_str());
    if (storedSessionKeys(services_.sharedDefaults).id == id) deleteSession();
    return Enforcement::notEnforced;
  }

  const auto now = services_.clock.wallNow();
  // The end stored by the app stands; one reckoned from now serves only when none is known.
  const core::Date endFromNow = sessionEnd(now, *length);
  const auto restored = services_.sharedDefaultsMonitor.adopt(id->toString(), endFromNow);
  if (restored.sessionId)
    keysWrittenBackFor_ = services_.sharedDefaultsMonitor.sessionId();
  else
    keysWrittenBackFor_.reset();
  keeperWroteKeys_ = restored.sessionId || restored.sessionExpiresAt;
  auto end = services_.sharedDefaultsMonitor.sessionExpiresAt().value_or(endFromNow);
  // Started at the latest now, it ends no later than now plus its length, as the
  // app holds it on a resume: a later end was edited in, or the clock went back.
  if (end > endFromNow) {
    qCInfo(daemonLog, "The stored end of session %s lies beyond its length; it ends at %s.", id->toString().c_str(),
           core::iso8601String(endFromNow).c_str());
    const auto wrote = services_.sharedDefaultsMonitor.start(
        services_.sharedDefaultsMonitor.sessionId().value_or(id->toString()), endFromNow);
    keeperWroteKeys_ = keeperWroteKeys_ || wrote.sessionId || wrote.sessionExpiresAt;
    end = endFromNow;
  }
  // Its closing break holds its measures too; the app takes the keys out when the break ends.
  enforced_ = Enforced{id->toString(), heldUntil(*session, end), ++enforcements_};

  // Straight from the block in force to the session's, in one write: never a
  // moment with neither. A session's measures replace the standalone ones.
  const auto wanted = systemLevelInForce(settings, session);
  applyWebsites(wanted.websites);
  applyApplications(wanted.applicationIds);
  qCInfo(daemonLog, "Deep work session start has been handled.");
  return Enforcement::enforced;
}

void Daemon::handleSessionStop() {
  qCInfo(daemonLog, "Handling deep work session stop...");
  enforced_.reset();
  noteKeysActedOn();
  services_.sharedDefaultsMonitor.stop();
  // Read once, up front: the standalone block, when there is one, replaces the
  // session's in one write, so the sites both hold are never let through. Only
  // without one (or without any settings ever read) does the session's block come out.
  const auto settings = readSettings();
  std::optional<core::SystemLevelBlocking> standalone;
  if (settings) standalone = systemLevelInForce(*settings, nullptr);
  const bool standaloneBlocks = standalone && steps::blocksWebsites(standalone->websites);
  if (!standaloneBlocks) services_.websites.stop();
  services_.applicationBlocker.stop();
  qCInfo(daemonLog, "Deep work session stop has been handled.");
  if (keysWrittenBackFor_) {
    // Keys this daemon put back after the app had already taken them out
    // would block every later session start in the app.
    if (services_.sharedDefaults.string(keys::kSessionId) == keysWrittenBackFor_) deleteSession();
    keysWrittenBackFor_.reset();
  }
  qCInfo(daemonLog, "Launching the standalones services...");
  if (!standalone) return;
  if (standaloneBlocks) services_.websites.start(*standalone->websites);
  applyApplications(standalone->applicationIds);
}

void Daemon::deleteSession() {
  qCInfo(daemonLog, "Deleting session...");
  services_.sharedDefaults.removeObject(keys::kSessionId);
  services_.sharedDefaults.removeObject(keys::kSessionExpiresAt);
  // A write that failed was logged on its own; it must not be followed by a success.
  if (sessionKeyIsStored() || services_.sharedDefaults.string(keys::kSessionExpiresAt)) {
    qCCritical(daemonLog, "The session keys could not be deleted; they stay in the shared defaults.");
    return;
  }
  qCInfo(daemonLog, "Session has been deleted.");
}

}  // namespace norv::daemon
