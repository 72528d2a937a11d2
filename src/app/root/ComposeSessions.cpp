/*
 * Builds the curfew manager, whose shutdown requests go through an enforce-curfew use case over
 * the daemon link. It also builds the sessions part: the stored-sessions use case over the
 * settings store, and the in-force controller over the blockers, posture, breaks, allowances and
 * curfew. Then come the sessions manager over that controller and the weekly scheduler over the
 * manager. Each is made after what it takes by reference, so this order must hold.
 */
#include "app/coordinator/InForceController.h"
#include "app/root/Compositions.h"
#include "core/state/SettingsStore.h"
#include "core/storage/SharedDefaults.h"
#include "core/usecases/UseCases.h"
#include "curfew/CurfewManager.h"
#include "daemonlink/DaemonManager.h"
#include "sessions/DeepWorkSessionScheduler.h"
#include "sessions/DeepWorkSessionsManager.h"
#include "shell/AlertManager.h"
#include "shell/WindowManager.h"

namespace norv::app {

curfew::CurfewManager& composeCurfew(ObjectStore& store, const Foundation& f, daemonlink::DaemonManager& daemon) {
  auto& enforceCurfew = store.make<core::EnforceCurfewUseCase>(daemon);
  return store.make<curfew::CurfewManager>(
      curfew::CurfewManager::Services{f.appState, f.windows, f.alerts, enforceCurfew, f.clock, f.timers, {}});
}

Sessions composeSessions(ObjectStore& store, const Foundation& f, const SessionParts& parts) {
  auto& stored = store.make<core::ManageDeepWorkSessionsUseCase>(f.settingsStore);
  auto& inForce = store.make<InForceController>(InForceController::Services{
      f.appState, parts.breaks.manager, parts.blocking.websites, parts.blocking.applications, parts.posture.manager,
      parts.allowances, parts.breaks.scheduler, parts.breaks.pause, parts.curfew, f.alerts});
  auto& manager = store.make<sessions::DeepWorkSessionsManager>(
      sessions::DeepWorkSessionsManager::Services{f.countdownPanel, parts.breaks.manager, inForce, parts.daemon,
                                                  f.sharedDefaults, f.alerts, f.clock, f.timers, &f.systemState});
  // The weekly scheduler; the coordinator runs its loop.
  auto& scheduler =
      store.make<sessions::DeepWorkSessionScheduler>(f.settingsStore, manager, f.alerts, f.clock, f.timers);
  return Sessions{.stored = stored, .inForce = inForce, .manager = manager, .scheduler = scheduler};
}

}  // namespace norv::app
