/*
 * Warns at most once per run when the session just started blocks at system level while the
 * daemon's service is enabled but the daemon does not answer. The check finds the running session
 * by id in the settings, stops unless one of its blockers works at system level, then awaits the
 * daemon probe. warned_ is the only state shared between calls, and it keeps later checks quiet.
 */
#include "app/coordinator/SilentDaemonWarning.h"

#include <QCoreApplication>

#include <QPointer>

#include <algorithm>

#include "core/state/AppState.h"
#include "daemonlink/IDaemonManager.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"

namespace norv::app {

QCoro::Task<> SilentDaemonWarning::check() {
  if (warned_) co_return;
  // Only a session that asks the daemon for something leaves the user believing it is done.
  const auto id = s_.sessions.sessionId();
  const auto& sessions = s_.state.settings().deepWorkSessions;
  // With no session id the predicate is false for every session, so the search reaches end() and
  // the check returns.
  const auto session = std::find_if(sessions.begin(), sessions.end(),
                                    [&](const core::DeepWorkSession& s) { return id && s.id() == *id; });
  if (session == sessions.end()) co_return;
  const auto& websites = session->websiteBlockerSettings;
  const auto& apps = session->blockedApplicationsSettings;
  // A blocker counts only when it is both enabled and set to block at system level. For example,
  // websites enabled without system level and applications disabled give no warning.
  if (!(websites.isEnabled && websites.blockAtSystemLevel) && !(apps.isEnabled && apps.blockAtSystemLevel)) co_return;
  // The coroutine can resume after this object is gone. The guard is null then, and nothing of
  // this is touched.
  QPointer<SilentDaemonWarning> self(this);
  const bool silent = co_await s_.daemon.isEnabledButNotAnswering();
  // warned_ is tested again because another check may have warned while this one awaited the
  // daemon.
  if (!self || !silent || warned_) co_return;
  warned_ = true;
  qCWarning(lcNorvApp, "The daemon's service is enabled but the daemon does not answer: no system-level blocking.");
  s_.alerts.showAlert(
      QCoreApplication::translate("norv::app::SilentDaemonWarning", "System-level blocking is not active."),
      QCoreApplication::translate(
          "norv::app::SilentDaemonWarning",
          "Norv's background service is enabled but does not answer. Until it runs again, this session "
          "blocks websites and applications only from within Norv."),
      shell::AlertStyle::warning);
}

}  // namespace norv::app
