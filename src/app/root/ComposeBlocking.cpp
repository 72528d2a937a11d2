/*
 * Builds the website and application blocking, and the website allowances, over one browser
 * control: the environment's own when given, otherwise an extension socket listener built here.
 * composeBlocking layers the private-window notice, the blocking page, a shared list of blocked
 * sites, a browser blocker, the extension check with its notice, the website blocker over the
 * daemon, and process-based application blocking. composeAllowances reuses that browser control,
 * page and site list, but makes a second browser blocker for the spent allowances.
 */
#include <unistd.h>

#include "allowances/AllowanceWebsiteBlocker.h"
#include "allowances/BrowserWebsiteAllowanceTracker.h"
#include "allowances/WebsiteAllowanceManager.h"
#include "app/root/Compositions.h"
#include "blocking/BlockedSites.h"
#include "blocking/BlockingPage.h"
#include "blocking/BrowserWebsiteBlocker.h"
#include "blocking/MissingExtensionNotice.h"
#include "blocking/PrivateWindowNotice.h"
#include "blocking/ProcessApplicationBlocker.h"
#include "blocking/WebsiteBlocker.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "daemonlink/DaemonManager.h"
#include "linux/ExtensionBrowserControl.h"
#include "linux/LinuxAppIdentity.h"
#include "linux/LinuxBrowserExtensionCheck.h"
#include "linux/LinuxProcessTable.h"
#include "shell/AlertManager.h"

namespace norv::app {

Blocking composeBlocking(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f,
                         daemonlink::DaemonManager& daemon) {
  const auto& home = environment.home;
  // The browsers where the Norv extension runs.
  ports::IBrowserControl* browsers = environment.browserControl;
  // The extension control is built and set listening only when the environment gives none; a
  // supplied control is borrowed, and the store does not own it.
  if (!browsers) {
    auto& extension = store.make<linux::ExtensionBrowserControl>(environment.browserSocket);
    extension.listen();
    browsers = &extension;
  }
  // The notice is not returned in Blocking; the store alone keeps it alive until the store goes.
  store.make<blocking::PrivateWindowNotice>(*browsers, f.alerts, f.sharedDefaults);
  auto& blockingPage = store.make<blocking::BlockingPage>(core::Constants::applicationSupportDirectory(home));
  auto& blockedSites = store.make<blocking::BlockedSites>(*browsers);
  // The site list is passed by pointer; composeAllowances passes the same list to its own blocker.
  auto& browserBlocker = store.make<blocking::BrowserWebsiteBlocker>(*browsers, blockingPage, &blockedSites);
  // The user's processes: the browsers that run without the extension, the blocked applications.
  auto& processes = store.make<linux::LinuxProcessTable>(environment.procRoot);
  // The check reads the processes under procRoot that belong to this process's uid.
  auto& extensionCheck = store.make<linux::LinuxBrowserExtensionCheck>(
      *browsers, f.timers,
      linux::LinuxBrowserExtensionCheck::Config{.procRoot = environment.procRoot, .user = ::getuid()});
  // The notice watches the extension check and is given to the website blocker below.
  auto& extensionNotice = store.make<blocking::MissingExtensionNotice>(extensionCheck, f.notifications, f.timers);
  auto& websites = store.make<blocking::WebsiteBlocker>(daemon, browserBlocker, f.alerts, &extensionNotice);
  auto& identities = store.make<linux::LinuxAppIdentityResolver>(linux::LinuxAppIdentityResolver::Config{
      core::RootPaths("/"), environment.procRoot, linux::LinuxAppIdentityResolver::defaultApplicationFolders(home),
      linux::LinuxAppIdentityResolver::defaultExecutableSearchPath()});
  // The application blocker gets the same uid and this process's own pid.
  auto& applications = store.make<blocking::ProcessApplicationBlocker>(
      processes, identities, f.timers, blocking::ProcessApplicationBlocker::Config{::getuid(), ::getpid()});
  // The applications and applicationBlocker fields both name the same ProcessApplicationBlocker.
  return Blocking{.browsers = *browsers,
                  .blockingPage = blockingPage,
                  .blockedSites = blockedSites,
                  .websites = websites,
                  .extensionCheck = extensionCheck,
                  .applications = applications,
                  .browserBlocker = browserBlocker,
                  .applicationBlocker = applications};
}

allowances::WebsiteAllowanceManager& composeAllowances(ObjectStore& store, const Foundation& f,
                                                       const Blocking& blocking) {
  // The tracker follows the browsers through the shared browser control, on the app's timers.
  auto& tracker = store.make<allowances::BrowserWebsiteAllowanceTracker>(blocking.browsers, f.timers);
  // A browser blocker holds one list: the spent allowances get their own.
  auto& browserBlocker =
      store.make<blocking::BrowserWebsiteBlocker>(blocking.browsers, blocking.blockingPage, &blocking.blockedSites);
  auto& blocker = store.make<allowances::AllowanceWebsiteBlocker>(browserBlocker);
  // The manager reads the app state and the shared defaults, and uses the clock and timers for the
  // allowances.
  return store.make<allowances::WebsiteAllowanceManager>(f.appState, blocker, tracker, f.sharedDefaults, f.clock,
                                                         f.timers);
}

}  // namespace norv::app
