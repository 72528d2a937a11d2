// The Daemon follows the stored session keys by itself: keys the app wrote but
// never told of (it was ended in between) mean their session's block; keys it
// has already acted on (a stop or a break leaves them a moment longer) do not.
#include "tests/daemon/support/DaemonFixture.h"

#include "core/utils/Iso8601.h"

using namespace norv::daemon_test;

namespace {

struct StoredKeys : DaemonFixture {
  void SetUp() override {
    settings.websiteBlockerSettings = websites(true, true, {"standalone.example"});
    settings.deepWorkSessions = {
        session(kSessionId, 1500, websites(true, true, {"session.example"}), apps(false, false, {}))};
    daemon.start();
    worker.runReady();
    web.calls.clear();
  }
  std::string endIn(std::chrono::minutes minutes) { return norv::core::iso8601String(kNow + minutes); }
  void removeKeys() {
    defaults.removeObject("sessionId");
    defaults.removeObject("sessionExpiresAt");
  }
  // Time for several looks at the keys.
  std::vector<Call> callsAfterAWhile() {
    web.calls.clear();
    worker.advance(5 * Daemon::kKeysCheckInterval);
    return web.calls;
  }
};

const Call kSessionBlock{"start", {"session.example"}, {}, false};

}  // namespace

TEST_F(StoredKeys, KeysWithoutANoticeStartTheirSessionOnce) {
  storeKeys(kSessionId, endIn(20min));
  EXPECT_EQ(callsAfterAWhile(), std::vector<Call>{kSessionBlock});
  EXPECT_TRUE(log.contains("of which no notice came; enforcing it."));
  EXPECT_EQ(defaults.string("sessionExpiresAt"), endIn(20min)) << "the stored end stands";
  EXPECT_TRUE(callsAfterAWhile().empty()) << "the same keys are acted on once";

  // A new run of the same session stores a new end.
  removeKeys();
  EXPECT_TRUE(callsAfterAWhile().empty());
  storeKeys(kSessionId, endIn(25min));
  EXPECT_EQ(callsAfterAWhile(), std::vector<Call>{kSessionBlock});
}

TEST_F(StoredKeys, KeysLeftAfterAStopOrABreakDoNotStartTheSessionAgain) {
  struct Case {
    const char* name;
    const char* notice;
  } cases[] = {
      {"a stop, before the app removes the keys", R"({"deepWorkSessionHasStopped":{}})"},
      {"a break within the session", R"({"deepWorkSessionBreakHasStarted":{}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    storeKeys(kSessionId, endIn(20min));
    sendStart(kSessionId);
    send(c.notice);
    EXPECT_TRUE(callsAfterAWhile().empty());
    removeKeys();
    worker.advance(Daemon::kKeysCheckInterval);
  }
}

TEST_F(StoredKeys, KeysThatNameNoSessionItCanReadChangeNothing) {
  struct Case {
    const char* name;
    std::string id;
    std::string end;
    bool readable;
  } cases[] = {
      {"an id no session has", kOtherId, endIn(20min), true},
      {"an end that has passed", kSessionId, endIn(-1min), true},
      {"an end that does not parse", kSessionId, "soon", true},
      {"settings that cannot be read", kSessionId, endIn(20min), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settingsReadable = c.readable;
    storeKeys(c.id, c.end);
    EXPECT_TRUE(callsAfterAWhile().empty());
    EXPECT_EQ(defaults.string("sessionId"), c.id) << "keys are the app's to remove";
    removeKeys();
    worker.advance(Daemon::kKeysCheckInterval);
  }
}

// Keys of no known session are deleted; a deletion that could not be written is
// reported as such, never followed by "Session has been deleted.".
TEST_F(StoredKeys, ADeletionThatCouldNotBeWrittenSaysSo) {
  storeKeys(kOtherId, endIn(20min));
  defaults.writesFail = true;
  sendStart(kOtherId);
  EXPECT_TRUE(log.contains("The session keys could not be deleted; they stay in the shared defaults."));
  EXPECT_FALSE(log.contains("Session has been deleted."));

  defaults.writesFail = false;
  sendStart(kOtherId);
  EXPECT_TRUE(log.contains("Session has been deleted."));
  EXPECT_FALSE(defaults.string("sessionId"));
}
