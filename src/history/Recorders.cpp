/*
 * Turns what happens in the app into history events and hands them to HistoryStore::record. Each
 * recorder keeps only the state one record needs. SessionRecorder keeps the running session and
 * the sleep and wake times that tell how it ended. BreakRecorder keeps the break in progress,
 * timed on the steady clock. PostureRecorder keeps the current minute's frame counts, and
 * InUseRecorder keeps the start of the current stretch of use. ActivityRecorder records visits,
 * allowance use and curfew evenings directly. Calls must come in order: started before timeReached
 * or stopped, began before ended, and resumed before paused.
 */
#include "history/Recorders.h"

#include <QDateTime>
#include <QUrl>

#include <chrono>

#include "core/domain/TimeOfDay.h"
#include "core/state/AppState.h"
#include "history/HistoryStore.h"
#include "sessions/IDeepWorkSessionsManager.h"

namespace norv::history {
namespace {

QDateTime local(WallTime time) { return QDateTime::fromMSecsSinceEpoch(epochMs(time)); }

std::string modeWord(core::BreakMode mode) { return std::string(core::rawValue(mode)); }

}  // namespace

// ---- sessions

SessionRecorder::SessionRecorder(HistoryStore& store, const sessions::IDeepWorkSessionsManager& sessions,
                                 const core::IClock& clock)
    : store_(store), sessions_(sessions), clock_(clock) {}

void SessionRecorder::started() {
  const auto& session = sessions_.session();
  if (!session) return;
  const WallTime now = clock_.wallNow();
  // The planned length falls back to 0 seconds when the session has no run length.
  Running running{session->id().toString(), session->name, session->runLengthInSeconds().value_or(0), now,
                  sessions_.sessionEnd(),   std::nullopt};
  // takenUp_ is read and cleared, so only the first start after it was set counts as resumed. That
  // start first closes the earlier stretch at now, as a restart with no start time.
  const bool resumed = std::exchange(takenUp_, false);
  // The stretch before the relaunch ends where this one begins.
  if (resumed)
    store_.record(
        SessionEnded{now, running.id, running.name, running.plannedSeconds, std::nullopt, SessionEnding::restart});
  store_.record(SessionStarted{now, running.id, running.name, running.plannedSeconds, resumed});
  running_ = std::move(running);
}

void SessionRecorder::timeReached() {
  // Only the first time the session reaches its end is kept.
  if (running_ && !running_->reachedAt) running_->reachedAt = clock_.wallNow();
}

void SessionRecorder::stopped() {
  if (!running_) return;
  // running_ is cleared first, so a second stop records nothing.
  const Running ended = *std::exchange(running_, std::nullopt);
  SessionEnding ending = SessionEnding::stop;
  if (ended.reachedAt) {
    ending = SessionEnding::time;
    // Its planned end fell in a sleep: the timer fired only after the wake.
    const auto end = ended.plannedEnd.value_or(*ended.reachedAt);
    // The ending is sleep when the planned end came while the machine is still asleep, or fell
    // within the last sleep. With an end at 14:00 and a sleep from 13:50 to 14:30, the timer fires
    // at 14:30 and the ending is recorded as sleep.
    if ((asleepSince_ && end >= *asleepSince_) || (lastSleep_ && lastWake_ && end >= *lastSleep_ && end <= *lastWake_))
      ending = SessionEnding::sleep;
  }
  // A session that reached its time is over then, its closing break aside.
  store_.record(SessionEnded{ended.reachedAt.value_or(clock_.wallNow()), ended.id, ended.name, ended.plannedSeconds,
                             ended.startedAt, ending});
}

void SessionRecorder::willSleep() {
  // A second word of the same sleep keeps when it began.
  if (!asleepSince_) asleepSince_ = clock_.wallNow();
}

void SessionRecorder::didWake() {
  if (!asleepSince_) return;
  lastSleep_ = std::exchange(asleepSince_, std::nullopt);
  lastWake_ = clock_.wallNow();
}

// ---- breaks

BreakRecorder::BreakRecorder(HistoryStore& store, const core::AppState& state, const core::IClock& clock)
    : store_(store), state_(state), clock_(clock) {}

void BreakRecorder::began(core::BreakMode mode, qint64 plannedSeconds) {
  // Wall time dates the record. The steady clock measures its length, so changing the clock does
  // not change the duration.
  running_ = Running{clock_.wallNow(), clock_.steadyNow(), modeWord(mode), plannedSeconds};
}

void BreakRecorder::ended() {
  // A break that could not start ends without having begun: nothing happened.
  if (!running_) return;
  const Running ended = *std::exchange(running_, std::nullopt);
  const auto actual = std::chrono::duration_cast<std::chrono::seconds>(clock_.steadyNow() - ended.since).count();
  // With a plan of 300 s, a break counts as ended early only when its whole seconds plus
  // kEarlyBySeconds stay under 300.
  const BreakOutcome outcome =
      actual + kEarlyBySeconds < ended.plannedSeconds ? BreakOutcome::endedEarly : BreakOutcome::taken;
  store_.record(BreakEvent{ended.at, outcome, ended.mode, ended.plannedSeconds, actual, WaitCause::none});
}

void BreakRecorder::waits(const QString& cause) {
  // Any cause other than these two words is recorded as a call.
  scheduled(BreakOutcome::waited, cause == QLatin1String("doNotDisturb") ? WaitCause::doNotDisturb
                                  : cause == QLatin1String("fullScreen") ? WaitCause::fullScreen
                                                                         : WaitCause::call);
}

void BreakRecorder::scheduled(BreakOutcome outcome, WaitCause cause) {
  // A break that did not run is the scheduled one, as the settings say it now.
  const auto& breaks = state_.settings().breakSettings;
  // A break that did not run has no actual length.
  store_.record(
      BreakEvent{clock_.wallNow(), outcome, modeWord(breaks.mode), breaks.breakDurationInSeconds, std::nullopt, cause});
}

// ---- posture

PostureRecorder::PostureRecorder(HistoryStore& store, const core::IClock& clock) : store_(store), clock_(clock) {}

PostureRecorder::~PostureRecorder() { closeMinute(); }

void PostureRecorder::scored(float score) {
  const auto now = clock_.wallNow();
  // The time is floored to its minute: 10:03:42 becomes 10:03:00.
  const WallTime minute = std::chrono::floor<std::chrono::minutes>(now);
  // A minute is recorded only when a score arrives in a later minute, or when the recorder is
  // destroyed.
  if (minute_ && minute_->minute != minute) closeMinute();
  if (!minute_) minute_ = PostureMinute{minute, 0, 0};
  // A score exactly equal to kUprightAbove counts as slouched.
  if (score > kUprightAbove)
    ++minute_->uprightFrames;
  else
    ++minute_->slouchedFrames;
}

void PostureRecorder::closeMinute() {
  if (minute_) store_.record(*std::exchange(minute_, std::nullopt));
}

void PostureRecorder::store(HistoryEvent event) { store_.record(std::move(event)); }

// ---- blocked visits, allowances, curfew

ActivityRecorder::ActivityRecorder(HistoryStore& store, const core::AppState& state, const core::IClock& clock)
    : store_(store), state_(state), clock_(clock) {}

void ActivityRecorder::tabSentAway(const QString& address) {
  // The host alone: the rest of an address may say what the person read or searched for.
  const QString host = QUrl(address).host();
  // Addresses with no host are not recorded.
  if (host.isEmpty()) return;
  store_.record(BlockedVisit{clock_.wallNow(), BlockedKind::site, host.toStdString()});
}

void ActivityRecorder::applicationEnded(const QString& applicationId) {
  if (applicationId.isEmpty()) return;
  store_.record(BlockedVisit{clock_.wallNow(), BlockedKind::application, applicationId.toStdString()});
}

void ActivityRecorder::allowancesUsed(const std::vector<core::WebsiteAllowance>& records) {
  for (const auto& record : records) {
    if (record.usageTodayInSeconds <= 0) continue;
    const QString key = QString::fromStdString(record.url);
    // fromUserInput also finds the host in a bare host name with no scheme. When no host is found,
    // the key is stored as it is.
    const QString host = QUrl::fromUserInput(key).host();
    // The day recorded is the local date of the allowance's last reset.
    store_.record(AllowanceUse{local(record.lastResetDate).date().toString(Qt::ISODate).toStdString(),
                               (host.isEmpty() ? key : host).toStdString(), record.usageTodayInSeconds,
                               record.allowanceInSeconds});
  }
}

QString ActivityRecorder::eveningOf(WallTime time) const {
  const auto& curfew = state_.settings().curfewSettings;
  const QDateTime at = local(time);
  // Past midnight but before the curfew's start hour: still the evening before.
  const bool afterMidnight = at.time() < QTime(curfew.startTime.hour, curfew.startTime.minute) &&
                             at.time() < QTime(12, 0) && curfew.startTime.hour >= 12;
  return at.date().addDays(afterMidnight ? -1 : 0).toString(Qt::ISODate);
}

void ActivityRecorder::curfew(CurfewOutcome outcome) {
  const WallTime now = clock_.wallNow();
  store_.record(CurfewEvening{eveningOf(now).toStdString(), now, outcome});
}

void ActivityRecorder::lastEveningKept() {
  const auto& curfew = state_.settings().curfewSettings;
  if (!curfew.isEnabled) return;
  const QDateTime now = local(clock_.wallNow());
  const QTime start(curfew.startTime.hour, curfew.startTime.minute);
  const QTime end(curfew.endTime.hour, curfew.endTime.minute);
  // The latest evening whose curfew is over by now.
  QDate evening = now.date().addDays(-1);
  const QDateTime endOf = QDateTime(evening.addDays(end <= start ? 1 : 0), end);
  if (endOf > now) evening = evening.addDays(-1);
  store_.record(CurfewEvening{evening.toString(Qt::ISODate).toStdString(), clock_.wallNow(), CurfewOutcome::kept});
}

// ---- time in use

InUseRecorder::InUseRecorder(HistoryStore& store, const core::IClock& clock)
    : store_(store), clock_(clock), since_(clock.wallNow()) {}

// When the recorder is destroyed, it closes the stretch still open.
InUseRecorder::~InUseRecorder() { paused(); }

void InUseRecorder::resumed() {
  // The constructor starts the first stretch. A resume while a stretch is already open keeps that
  // stretch's start.
  if (!since_) since_ = clock_.wallNow();
}

void InUseRecorder::paused() {
  if (!since_) return;
  const WallTime from = *std::exchange(since_, std::nullopt);
  const WallTime to = clock_.wallNow();
  // A stretch of zero length, or one that goes backwards because the wall clock was set back, is
  // dropped.
  if (to > from) store_.record(InUse{from, to});
}

}  // namespace norv::history
