#include "daemon/Daemon.h"

#include "core/domain/DecodeError.h"
#include "core/domain/InForce.h"
#include "core/domain/Settings.h"
#include "core/domain/SettingsRepair.h"
#include "core/logging/LogText.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SharedDefaults.h"
#include "core/usecases/SettingsUseCases.h"
#include "core/utils/FreeHeap.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Uuid.h"
#include "daemon/ApplicationBlocker.h"
#include "daemon/HeldSession.h"
#include "daemon/NoticeFolder.h"
#include "daemon/SharedDefaultsMonitor.h"
#include "daemon/blocking/BlockedDomains.h"
#include "daemon/support/Log.h"
#include "daemon/support/SerialWorker.h"
#include "daemonlink/DaemonLinkMessage.h"
#include "ports/CommandRunner.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <system_error>

namespace norv::daemon {

namespace keys = core::defaults_keys;
using daemonlink::DaemonLinkMessageKind;

namespace {

// Whether starting the blocking with these settings blocks anything at all.
bool blocksSomething(const core::WebsiteBlockerSettings& settings) {
  return settings.blockAllWebsites || !collectBlockedDomains(settings).empty();
}

// Whether these sites, held at system level, put a block of their own in force.
bool blocksWebsites(const std::optional<core::WebsiteBlockerSettings>& settings) {
  return settings && blocksSomething(*settings);
}

const core::DeepWorkSession* sessionNamed(const core::Settings& settings, const std::optional<core::Uuid>& id) {
  if (!id) return nullptr;
  for (const auto& candidate : settings.deepWorkSessions)
    if (candidate.id() == *id) return &candidate;
  return nullptr;
}

// A task that read a large settings file leaves its memory freed but held.
void giveFreeHeapBack() { core::giveFreeHeapBack(core::kLargeReadBytes); }

}  // namespace

Daemon::Daemon(DaemonServices services)
    : services_(std::move(services)),
      notices_(std::make_unique<NoticeFolder>(services_.worker, [this](const Wishes& wishes) { act(wishes); })) {}

Daemon::~Daemon() = default;

void Daemon::start() {
  qCInfo(daemonLog, "Norv daemon starting...");
  services_.worker.post([this] {
    startUp();
    giveFreeHeapBack();
  });
  // Logged once the start-up work above has run.
  services_.worker.post([] { qCInfo(daemonLog, "Norv daemon has started."); });
  services_.worker.postAfter(kKeysCheckInterval, [this] { followStoredKeys(); });
}

void Daemon::followStoredKeys() {
  services_.worker.postAfter(kKeysCheckInterval, [this] { followStoredKeys(); });
  lookAtTheKeys();
  giveFreeHeapBack();
}

void Daemon::lookAtTheKeys() {
  if (endsEnforcedSession(true)) return;
  const auto keys = storedKeys();
  if (keys == keysActedOn_) return;
  keysActedOn_ = keys;
  if (!keys) return;
  const auto id = core::Uuid::fromString(keys->id);
  if (!id) return;
  // Only a session it can read: keys written a moment before the settings are not removed.
  const auto settings = readSettings();
  const auto now = services_.clock.wallNow();
  const core::SessionKeys read{.idStored = true, .id = id, .endStored = true, .end = keys->end};
  const auto reading = settings ? readKeys(read, settings->deepWorkSessions, now) : KeysReading{};
  if (!reading.holdsUntil) {
    // An end moved into the past ends the session in force now, as reaching it would.
    if (enforced_ && enforced_->id == id->toString() && keys->end <= now) {
      qCInfo(daemonLog, "The stored end of session %s has passed; lifting its block.", enforced_->id.c_str());
      handleSessionStop();
    }
    return;
  }
  qCInfo(daemonLog, "The stored keys name session %s, of which no notice came; enforcing it.", id->toString().c_str());
  startSessionEnforcement(*settings, id->toString());
  noteKeysActedOn(keys);
}

bool Daemon::endsEnforcedSession(bool lookAhead) {
  if (!enforced_) return false;
  const auto now = services_.clock.wallNow();
  if (enforced_->end <= now) {
    qCInfo(daemonLog, "Session %s has reached its stored end; lifting its block.", enforced_->id.c_str());
    handleSessionStop();
    return true;
  }
  if (!services_.sharedDefaults.string(keys::kSessionId)) {
    qCInfo(daemonLog, "The keys of session %s were removed; lifting its block.", enforced_->id.c_str());
    handleSessionStop();
    return true;
  }
  // An end before the next look is kept to the moment.
  if (const auto left = enforced_->end - now; lookAhead && left < kKeysCheckInterval) {
    services_.worker.postAfter(std::chrono::ceil<std::chrono::milliseconds>(left),
                               [this, number = enforced_->number] { endEnforcedSessionAt(number); });
  }
  return false;
}

void Daemon::endEnforcedSessionAt(std::uint64_t enforcement) {
  // Only the session it was set for; a clock behind the worker's leaves it to the next look.
  if (enforced_ && enforced_->number == enforcement) endsEnforcedSession(false);
}

void Daemon::startUp() {
  if (!restoreSession()) launchStandaloneServices();
}

void Daemon::didReceiveMessage(const std::string& data) {
  daemonlink::DaemonLinkMessage message;
  try {
    message = daemonlink::decodeDaemonLinkMessage(data);
  } catch (const std::exception&) {
    qCCritical(daemonLog, "Failed to decode the daemon link message.");
    return;
  }
  qCInfo(daemonLog, "Daemon link message received.");
  switch (message.kind) {
    case DaemonLinkMessageKind::deepWorkSessionHasStarted:
      notices_->fold([&](Wishes& w) { w.start = message.sessionId; });
      break;
    case DaemonLinkMessageKind::trafficMonitoringSettingsDidUpdate:
      notices_->fold([](Wishes& w) { w.websites = true; });
      break;
    case DaemonLinkMessageKind::deepWorkSessionHasStopped:
      notices_->fold([](Wishes& w) { w.stopSession(); });
      break;
    case DaemonLinkMessageKind::deepWorkSessionBreakHasStarted:
      notices_->fold([](Wishes& w) { w.closingBreak = true; });
      break;
    case DaemonLinkMessageKind::applicationBlockingSettingsDidUpdate:
      notices_->fold([](Wishes& w) { w.applications = true; });
      break;
    case DaemonLinkMessageKind::shutdownSystem:
      shutdownSystem();
      break;
  }
}

void Daemon::machineDidWake() {
  qCInfo(daemonLog, "The machine woke from sleep; looking at the session's end.");
  notices_->fold([](Wishes& w) { w.woke = true; });
}

void Daemon::act(const Wishes& wishes) {
  // What passed while the machine slept first: what came after the wake is about now.
  if (wishes.woke) {
    if (enforced_ && enforced_->end <= services_.clock.wallNow()) {
      qCInfo(daemonLog, "Session %s ended while the machine slept; lifting its block.", enforced_->id.c_str());
      handleSessionStop();
    }
    lookAtTheKeys();
  }
  if (wishes.stop) handleStopNotice();
  if (wishes.start) handleSessionStart(*wishes.start);
  if (wishes.closingBreak) handleBreakStart();
  if (wishes.websites || wishes.applications) handleSettingsUpdate(wishes.websites, wishes.applications);
  giveFreeHeapBack();
}

void Daemon::launchStandaloneServices() {
  qCInfo(daemonLog, "Launching the standalones services...");
  const auto settings = readSettings();
  if (!settings) return;
  const auto wanted = systemLevelInForce(*settings, nullptr);
  applyWebsites(wanted.websites);
  applyApplications(wanted.applicationIds);
}

core::SystemLevelBlocking Daemon::systemLevelInForce(const core::Settings& settings,
                                                     const core::DeepWorkSession* session) {
  // The app's own function on what the daemon knows: the settings and the session its keys name.
  return core::inForce({.settings = settings, .session = session, .featuresRun = true}).systemLevel;
}

void Daemon::applyWebsites(const std::optional<core::WebsiteBlockerSettings>& websites) {
  if (blocksWebsites(websites))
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

void Daemon::handleSettingsUpdate(bool websites, bool applications) {
  if (sessionKeyIsStored()) return;
  const auto settings = readSettings();
  if (!settings) return;
  const auto wanted = systemLevelInForce(*settings, nullptr);
  if (websites) applyWebsites(wanted.websites);
  if (applications) applyApplications(wanted.applicationIds);
}

void Daemon::handleSessionStart(const std::string& sessionId) {
  qCInfo(daemonLog, "Handling session %s start...", sessionId.c_str());
  const auto settings = readSettings();
  if (!settings) {
    qCCritical(daemonLog, "The session cannot be enforced: no settings could be read.");
    return;
  }
  enforceStoredOrNoticed(*settings, sessionId);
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
  const core::DeepWorkSession* session = sessionNamed(settings, id);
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

void Daemon::handleStopNotice() {
  const auto settings = readSettings();
  if (settings) {
    const auto keys = storedSessionKeys(services_.sharedDefaults);
    const auto reading = readKeys(keys, settings->deepWorkSessions, services_.clock.wallNow());
    // The app takes the keys out before it tells of a stop; keys the daemon wrote back
    // itself are no word of the app's.
    if (reading.holdsUntil && keysWrittenBackFor_ != keys.id->toString()) {
      const std::string id = keys.id->toString();
      qCWarning(daemonLog, "A stop came while the stored keys hold session %s until %s; its block stays.", id.c_str(),
                core::iso8601String(*reading.holdsUntil).c_str());
      if (!enforced_ || enforced_->id != id) enforceStoredOrNoticed(*settings, id);
      return;
    }
  }
  handleSessionStop();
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
  const bool standaloneBlocks = standalone && blocksWebsites(standalone->websites);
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

void Daemon::handleBreakStart() {
  // A session's closing break keeps its blocks, as the app keeps them: its end already
  // counts the break in, and the stop after the break lifts them.
  if (enforced_) qCInfo(daemonLog, "Session %s is in its closing break; its block stays.", enforced_->id.c_str());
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

void Daemon::shutdownSystem() {
  qCCritical(daemonLog, "System shutdown requested via daemon");
  try {
    services_.commands.startDetached(services_.shutdownProgram, {"-h", "now"});
    qCInfo(daemonLog, "System shutdown command executed successfully.");
  } catch (const std::exception& error) {
    qCCritical(daemonLog, "Failed to execute shutdown command: %s", error.what());
  }
}

std::optional<core::Settings> Daemon::readSettings() {
  std::string reason;
  try {
    auto settings = services_.loadSettingsUseCase.execute();
    // What the app would mend on loading it (a break's length among its choices, ids
    // used twice) the daemon runs on mended as well.
    core::repairSettings(settings);
    lastRead_ = std::make_unique<core::Settings>(settings);
    unreadableSaid_.clear();
    return settings;
  } catch (const std::system_error& error) {
    // No file: a user who has not started Norv yet, or has removed it. Nothing is asked for.
    if (core::isNoSuchFile(error)) {
      lastRead_.reset();
      return std::nullopt;
    }
    reason = error.what();
  } catch (const std::exception& error) {
    reason = error.what();
  }
  // Never in silence, once for each reason; never as "no settings", which would lift the blocks.
  if (reason != unreadableSaid_) {
    unreadableSaid_ = reason;
    // The reason may quote the user's file.
    qCCritical(daemonLog, "Cannot read the console user's settings (%s); %s", core::escapedForLog(reason).c_str(),
               lastRead_ ? "the settings read last stay in force." : "none were read before.");
  }
  if (!lastRead_) return std::nullopt;
  return *lastRead_;
}

std::optional<Daemon::StoredKeys> Daemon::storedKeys() const {
  auto id = services_.sharedDefaults.string(keys::kSessionId);
  const auto end = services_.sharedDefaultsMonitor.storedEnd();
  if (!id || !end) return std::nullopt;
  return StoredKeys{std::move(*id), *end};
}

void Daemon::noteKeysActedOn() { keysActedOn_ = storedKeys(); }

void Daemon::noteKeysActedOn(std::optional<StoredKeys> readBefore) {
  const auto& keeper = services_.sharedDefaultsMonitor;
  if (keeperWroteKeys_ && keeper.sessionId() && keeper.sessionExpiresAt())
    keysActedOn_ = StoredKeys{*keeper.sessionId(), *keeper.sessionExpiresAt()};
  else
    keysActedOn_ = std::move(readBefore);
}

bool Daemon::sessionKeyIsStored() const { return services_.sharedDefaults.string(keys::kSessionId).has_value(); }

}  // namespace norv::daemon
