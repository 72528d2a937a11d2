// The look at the stored keys every two seconds, and what the daemon noted of them.
#include "daemon/Daemon.h"

#include "core/domain/InForce.h"
#include "core/domain/Settings.h"
#include "core/storage/SharedDefaults.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Uuid.h"
#include "daemon/DaemonSteps.h"
#include "daemon/HeldSession.h"
#include "daemon/SharedDefaultsMonitor.h"
#include "daemon/support/Log.h"
#include "daemon/support/SerialWorker.h"

namespace norv::daemon {

namespace keys = core::defaults_keys;

void Daemon::followStoredKeys() {
  services_.worker.postAfter(kKeysCheckInterval, [this] { followStoredKeys(); });
  lookAtTheKeys();
  steps::giveFreeHeapBack();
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
