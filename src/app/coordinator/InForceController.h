#pragma once

// The one place that applies what is in force (core/domain/InForce.h). It recomputes on every
// change of an input (the settings, the running session the sessions manager tells, a break
// starting or ending, breaks paused or resumed, the screen locking, the features starting or stopping) and hands only
// what differs to the app's one website blocker, one application blocker, one posture manager,
// the allowances, the break schedule and the curfew. Changes that arrive while a step waits
// are taken by one more pass. The global website blocking is the settings' own: the websites pane
// keeps its unapplied changes apart (its draft) and writes them into the settings only at Apply,
// so what the app blocks is what the daemon reads. It also keeps the app state's session
// flag, so every reader of "a session runs" follows the sessions manager.

#include <QObject>

#include <optional>

#include "blocking/IGlobalWebsiteBlocking.h"
#include "core/domain/InForce.h"
#include "sessions/ISessionMeasures.h"

namespace norv::core {
class AppState;
}
namespace norv::allowances {
class IWebsiteAllowanceManager;
}  // namespace norv::allowances
namespace norv::blocking {
class IApplicationBlocker;
class IWebsiteBlocker;
}  // namespace norv::blocking
namespace norv::curfew {
class ICurfewManager;
}  // namespace norv::curfew
namespace norv::breaks {
class IBreakManager;
class IBreakPause;
class IBreakScheduler;
}  // namespace norv::breaks
namespace norv::posture {
class IPostureManager;
}  // namespace norv::posture
namespace norv::shell {
class IAlertManager;
}

namespace norv::app {

class InForceController final : public QObject,
                                public sessions::ISessionMeasures,
                                public blocking::IGlobalWebsiteBlocking {
  Q_OBJECT
 public:
  struct Services {
    core::AppState& state;
    breaks::IBreakManager& breakManager;
    blocking::IWebsiteBlocker& websiteBlocker;
    blocking::IApplicationBlocker& applicationBlocker;
    posture::IPostureManager& posture;
    allowances::IWebsiteAllowanceManager& allowances;
    breaks::IBreakScheduler& breakScheduler;
    breaks::IBreakPause& breakPause;
    curfew::ICurfewManager& curfew;
    shell::IAlertManager& alerts;
  };

  explicit InForceController(Services services, QObject* parent = nullptr);

  // The features run from here (after the settings were read and the onboarding is done) ...
  QCoro::Task<> start();
  // ... and stop: everything is lifted.
  QCoro::Task<> stop();
  QCoro::Task<> sessionChanged(std::optional<core::DeepWorkSession> running) override;
  // The websites pane's "Apply" with nothing to write: the settings' website blocking is applied
  // again now, unless a session runs (its own block stays until it ends).
  void applyWebsiteSettings() override;

  // What must hold now, from the inputs as they are.
  core::InForce wanted() const;
  // What was last applied.
  const core::InForce& applied() const { return applied_; }
  const std::optional<core::DeepWorkSession>& session() const { return session_; }
  // No pass is applying or waiting.
  bool isSettled() const { return !applying_; }

 signals:
  // A pass applied everything that differed.
  void reconciled();

 private:
  QCoro::Task<> reconcile();
  // For inputs that come by signal: a failure is logged and shown, the next change tries again.
  void reconcileInBackground();
  void applyPosture(const core::InForce& wanted);
  void applyApplications(const core::InForce& wanted);
  void applyRest(const core::InForce& wanted);

  Services s_;
  std::optional<core::DeepWorkSession> session_;
  bool featuresRun_ = false;
  core::InForce applied_;
  // Websites are applied once at the start whatever the last pass held: the browsers and the
  // daemon may still block what a previous run left. The same after a failed block, or an Apply.
  bool websitesKnown_ = false;
  bool settingsTouched_ = false;
  bool applying_ = false;
  bool dirty_ = false;
};

}  // namespace norv::app
