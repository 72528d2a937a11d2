/*
 * Checks four small shell services: notification names are fixed strings; NotificationCenter calls
 * back synchronously, only for the exact name posted, and never for a destroyed observer;
 * UserDefaults keys resolve only from their exact raw strings; appVersion reports the
 * application-wide version. Each test builds its own center and observers, so the only state
 * shared between tests is the version set on QCoreApplication.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>

#include "shell/services/AppVersion.h"
#include "shell/services/NotificationCenter.h"
#include "shell/services/UserDefaultsKeys.h"

namespace n = norv::shell::NotificationName;
using norv::shell::NotificationCenter;

// The names are matched as whole strings, so the two session names keep their own prefix here and
// a post under a look-alike name reaches no observer of them.
TEST(NotificationNames, AreTheFixedNamesIncludingTheTwoSessionNamesStartingWithCome) {
  EXPECT_EQ(n::startBreak, "com.brindlelabs.norv.start_break");
  EXPECT_EQ(n::deepWorkSessionsStart, "come.brindlelabs.norv.deepworksessions.start");
  EXPECT_EQ(n::deepWorkSessionsStop, "come.brindlelabs.norv.deepworksessions.stop");
  EXPECT_EQ(n::signIn, "com.brindlelabs.norv.signin");
  EXPECT_EQ(n::signOut, "com.brindlelabs.norv.signout");
  EXPECT_EQ(n::trafficSettingsUpdated, "com.brindlelabs.norv.traffic_settings_updated");
  EXPECT_EQ(n::accessGranted, "com.brindlelabs.norv.access_granted");
}

TEST(NotificationCenter, DeliversOncePerPostSynchronouslyAndOnlyToObserversOfThatName) {
  NotificationCenter center;
  QObject observer;
  int starts = 0;
  int stops = 0;
  // Both callbacks share one observer object but are registered under different names, so each
  // post must pick callbacks by name, not by observer.
  center.observe(n::deepWorkSessionsStart, &observer, [&] { ++starts; });
  center.observe(n::deepWorkSessionsStop, &observer, [&] { ++stops; });
  center.post(n::deepWorkSessionsStart);
  // Checked straight after post() with no event loop run, which shows the callback is not queued.
  EXPECT_EQ(starts, 1);  // before post() returned
  EXPECT_EQ(stops, 0);
  center.post(n::deepWorkSessionsStop);
  // Differs from deepWorkSessionsStart only in its prefix, so starts must stay at 1.
  center.post(QStringLiteral("com.brindlelabs.norv.deepworksessions.start"));  // "com." is another name
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stops, 1);
}

TEST(NotificationCenter, AnObserverThatIsGoneGetsNothing) {
  NotificationCenter center;
  int calls = 0;
  auto observer = std::make_unique<QObject>();
  center.observe(n::startBreak, observer.get(), [&] { ++calls; });
  // The observer object is destroyed before the post; its registration must lapse with it, or the
  // post would call into a callback whose context no longer exists.
  observer.reset();
  center.post(n::startBreak);
  EXPECT_EQ(calls, 0);
}

TEST(UserDefaultsKeys, BuildOnlyFromTheirRawValues) {
  using norv::shell::UserDefaultsKey;
  EXPECT_EQ(norv::shell::userDefaultsKey("sessionId"), UserDefaultsKey::sessionId);
  // The stored string is mapped as it is and need not resemble the enumerator's name.
  EXPECT_EQ(norv::shell::userDefaultsKey("kyds_paff_wmqci"), UserDefaultsKey::authToken);
  EXPECT_EQ(norv::shell::userDefaultsKey("postpone_daemon_installation"), UserDefaultsKey::postponeDaemonInstallation);
  // Case counts: a different capital gives no key, and so does the empty string.
  EXPECT_EQ(norv::shell::userDefaultsKey("SessionId"), std::nullopt);
  EXPECT_EQ(norv::shell::userDefaultsKey(""), std::nullopt);
  EXPECT_NE(UserDefaultsKey::sessionId, UserDefaultsKey::sessionExpiresAt);
}

TEST(AppVersion, IsTheVersionTheEntryPointSets) {
  // Set on QCoreApplication, the way the entry point does it; appVersion must return that
  // process-wide value.
  QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
  EXPECT_EQ(norv::shell::appVersion(), "0.1.0");
}
