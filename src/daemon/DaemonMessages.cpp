// The app's notices: decoded on the link's thread, folded, and acted on by the worker.
#include "daemon/Daemon.h"

#include "core/domain/InForce.h"
#include "core/domain/Settings.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Uuid.h"
#include "daemon/DaemonSteps.h"
#include "daemon/HeldSession.h"
#include "daemon/NoticeFolder.h"
#include "daemon/support/Log.h"
#include "daemonlink/DaemonLinkMessage.h"

#include <exception>

namespace norv::daemon {

using daemonlink::DaemonLinkMessageKind;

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
  steps::giveFreeHeapBack();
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

void Daemon::handleBreakStart() {
  // A session's closing break keeps its blocks, as the app keeps them: its end already
  // counts the break in, and the stop after the break lifts them.
  if (enforced_) qCInfo(daemonLog, "Session %s is in its closing break; its block stays.", enforced_->id.c_str());
}

void Daemon::handleSettingsUpdate(bool websites, bool applications) {
  if (sessionKeyIsStored()) return;
  const auto settings = readSettings();
  if (!settings) return;
  const auto wanted = systemLevelInForce(*settings, nullptr);
  if (websites) applyWebsites(wanted.websites);
  if (applications) applyApplications(wanted.applicationIds);
}

}  // namespace norv::daemon
