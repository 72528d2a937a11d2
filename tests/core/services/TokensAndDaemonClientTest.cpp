/*
 * Tests token storage against a fresh temporary home folder. The token must go only to the file
 * secret store and never to the shared defaults file. A token found in the defaults must be moved
 * out once, a store that cannot be written must make the save throw, and the token must never
 * reach the log. Also tests that DaemonClient sends a shutdown over XPC only when the daemon's
 * status is enabled, and otherwise logs one critical line with the raw status.
 */
#include "core/ipc/XPCClient.h"
#include "core/services/AccountRepositories.h"
#include "core/services/DaemonClient.h"
#include "core/storage/Constants.h"
#include "core/storage/UserDefaults.h"
#include "platform/DaemonServiceStatus.h"
#include "platform/linux/FileSecretStore.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeDaemonServiceStatus.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QLoggingCategory>

#include <fstream>

using namespace norv::core;
using norv::platform::DaemonServiceStatus;

namespace {

// A distinctive value, so searching files and logs for it finds any leak.
constexpr const char* kToken = "tok-5f2e-secret";

using norv::test::readFile;

class TokensTest : public ::testing::Test {
 protected:
  // Turns on every app log category, so any log line that carried the token would be captured.
  void SetUp() override { QLoggingCategory::setFilterRules(QStringLiteral("com.brindlelabs.norv.*=true")); }

  // Members initialise in declaration order: `defaultsFile` needs `home`, and `defaults` needs
  // `defaultsFile`.
  std::filesystem::path home = norv::test::makeTempDir("home");
  std::filesystem::path defaultsFile = Constants::sharedDefaultsFile(home);
  UserDefaults defaults{UserDefaultsOptions{defaultsFile, std::nullopt, {}}};
  norv::platform::FileSecretStore secrets{norv::platform::secretStoreFolder(home)};
  norv::test::QtLogCapture logs;
};

}  // namespace

TEST_F(TokensTest, KeepsTheTokenInTheSecretStoreNeverInTheSharedDefaults) {
  TokensDataSource dataSource(defaults, secrets);
  TokensRepository repository(dataSource);
  // Writing another key makes the defaults file exist with content, so the later search for the
  // token is meaningful.
  defaults.set("other", std::string("value"));

  EXPECT_EQ(repository.getToken(), std::nullopt);
  repository.saveToken(kToken);
  EXPECT_EQ(repository.getToken(), kToken);
  EXPECT_EQ(dataSource.getToken(), kToken);
  // The store keeps the token in a file named by kAuthTokenKey, holding exactly the token text.
  EXPECT_EQ(readFile(secrets.folder() / TokensDataSource::kAuthTokenKey), kToken);
  EXPECT_EQ(readFile(defaultsFile).find(kToken), std::string::npos);

  repository.deleteToken();
  EXPECT_EQ(repository.getToken(), std::nullopt);
  EXPECT_FALSE(logs.contains(kToken));
}

TEST_F(TokensTest, MovesATokenLeftInTheSharedDefaultsOnce) {
  std::filesystem::create_directories(defaultsFile.parent_path());
  // Seeds the defaults file with the token under that key, next to an unrelated key.
  std::ofstream(defaultsFile) << R"({"kyds_paff_wmqci":")" << kToken << R"(","other":1})";

  TokensDataSource dataSource(defaults, secrets);
  // Constructing the data source moves the token into the store. The defaults file loses the token
  // but keeps "other".
  EXPECT_EQ(dataSource.getToken(), kToken);
  const std::string after = readFile(defaultsFile);
  EXPECT_EQ(after.find(kToken), std::string::npos) << after;
  EXPECT_NE(after.find("\"other\""), std::string::npos);

  // A newer token already in the store wins over a stale copy.
  std::ofstream(defaultsFile) << R"({"kyds_paff_wmqci":"stale"})";
  // The store already holds kToken here, so it stays, and the "stale" entry is removed from the
  // defaults.
  TokensDataSource again(defaults, secrets);
  EXPECT_EQ(again.getToken(), kToken);
  EXPECT_EQ(readFile(defaultsFile).find("stale"), std::string::npos);
  EXPECT_FALSE(logs.contains(kToken));
  EXPECT_FALSE(logs.contains("stale"));
}

TEST_F(TokensTest, AStoreThatCannotBeWrittenFailsTheSaveInsteadOfLosingTheToken) {
  // The store's folder is a plain file: nothing can be written below it.
  std::filesystem::create_directories(home / ".config");
  // A plain file where the store's folder should be makes every write below it fail.
  std::ofstream(norv::platform::secretStoreFolder(home)) << "not a folder";
  TokensDataSource dataSource(defaults, secrets);
  // The save throws std::system_error, and afterwards no token is readable.
  EXPECT_THROW(dataSource.saveToken(kToken), std::system_error);
  EXPECT_EQ(dataSource.getToken(), std::nullopt);
  EXPECT_FALSE(logs.contains(kToken));
}

namespace {

// Records each call as a string. It always reports itself connected, so only the daemon status
// decides what is sent.
class FakeXPCClient final : public norv::ipc::IXPCClient {
 public:
  std::vector<std::string> calls;
  void getServer() override { calls.push_back("getServer"); }
  void send(const norv::ipc::XPCMessage& message) override {
    calls.push_back("send " + norv::ipc::encodeXPCMessage(message));
  }
  void pingServer(PingCompletion) override { calls.push_back("ping"); }
  bool isConnected() const override { return true; }
};

using FixedStatus = norv::test::FixedDaemonServiceStatus;

}  // namespace

TEST(DaemonClientTest, AsksForShutdownOnlyWhenTheDaemonIsEnabled) {
  QLoggingCategory::setFilterRules(QStringLiteral("com.brindlelabs.norv.*=true"));
  // Each refused status is paired with the number that must appear in its log line.
  const std::pair<DaemonServiceStatus, long> refused[] = {
      {DaemonServiceStatus::notRegistered, 0},
      {DaemonServiceStatus::requiresApproval, 2},
      {DaemonServiceStatus::notFound, 3},
  };
  for (const auto& [status, raw] : refused) {
    norv::test::QtLogCapture logs;
    FakeXPCClient xpc;
    FixedStatus serviceStatus(status);
    DaemonClient client(xpc, serviceStatus);
    // A refused shutdown is logged, not thrown, and makes no XPC call at all.
    EXPECT_NO_THROW(norv::test::runTask(client.shutdownSystem()));
    EXPECT_TRUE(xpc.calls.empty());
    // Exactly one critical line is logged per refusal, with the status number in it.
    EXPECT_EQ(logs.lines(),
              QStringList{QStringLiteral("critical com.brindlelabs.norv.app: Daemon is not enabled. Status: %1. "
                                         "Message will not be sent.")
                              .arg(raw)});
  }

  FakeXPCClient xpc;
  FixedStatus serviceStatus(DaemonServiceStatus::enabled);
  DaemonClient client(xpc, serviceStatus);
  norv::test::runTask(client.shutdownSystem());
  // When enabled, the client first calls getServer and then sends the encoded shutdownSystem
  // message.
  EXPECT_EQ(xpc.calls, (std::vector<std::string>{"getServer", R"(send {"shutdownSystem":{}})"}));
}
