/*
 * Tests TokensDataSource directly over SharedDefaults and the Linux FileSecretStore in a temporary
 * home folder. The token must be stored only in the secret store, and a token found in the
 * defaults file must be moved out, with a token already in the store taking priority. A store that
 * cannot be written must make the save throw, and the token must never be logged.
 */
#include "core/account/AccountRepositories.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "linux/FileSecretStore.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QLoggingCategory>

#include <fstream>

using namespace norv::core;

namespace {

// Distinctive, so searching files and captured logs for it finds any leak.
constexpr const char* kToken = "tok-5f2e-secret";

using norv::test::readFile;

class TokensTest : public ::testing::Test {
 protected:
  // Enables all app log categories, so the log checks would see the token if it were ever logged.
  void SetUp() override { QLoggingCategory::setFilterRules(QStringLiteral("com.brindlelabs.norv.*=true")); }

  // Members initialise in declaration order: `defaultsFile` derives from `home`, and `defaults`
  // from `defaultsFile`.
  std::filesystem::path home = norv::test::makeTempDir("home");
  std::filesystem::path defaultsFile = Constants::sharedDefaultsFile(home);
  SharedDefaults defaults{SharedDefaultsOptions{defaultsFile, std::nullopt, {}}};
  norv::linux::FileSecretStore secrets{norv::linux::secretStoreFolder(home)};
  norv::test::QtLogCapture logs;
};

}  // namespace

TEST_F(TokensTest, KeepsTheTokenInTheSecretStoreNeverInTheSharedDefaults) {
  // The data source itself is exercised here, with no repository wrapped around it.
  TokensDataSource repository(defaults, secrets);
  defaults.set("other", std::string("value"));

  EXPECT_EQ(repository.getToken(), std::nullopt);
  repository.saveToken(kToken);
  EXPECT_EQ(repository.getToken(), kToken);
  // The secret is written to a file named by kAuthTokenKey in the store's folder.
  EXPECT_EQ(readFile(secrets.folder() / TokensDataSource::kAuthTokenKey), kToken);
  EXPECT_EQ(readFile(defaultsFile).find(kToken), std::string::npos);

  repository.deleteToken();
  EXPECT_EQ(repository.getToken(), std::nullopt);
  EXPECT_FALSE(logs.contains(kToken));
}

TEST_F(TokensTest, MovesATokenLeftInTheSharedDefaultsOnce) {
  std::filesystem::create_directories(defaultsFile.parent_path());
  // Seeds the defaults file with the token under that key, plus an unrelated key that must
  // survive.
  std::ofstream(defaultsFile) << R"({"kyds_paff_wmqci":")" << kToken << R"(","other":1})";

  TokensDataSource dataSource(defaults, secrets);
  // Construction moves the token, so it is read back from the store while the defaults file drops
  // it.
  EXPECT_EQ(dataSource.getToken(), kToken);
  const std::string after = readFile(defaultsFile);
  EXPECT_EQ(after.find(kToken), std::string::npos) << after;
  EXPECT_NE(after.find("\"other\""), std::string::npos);

  // A newer token already in the store wins over a stale copy.
  std::ofstream(defaultsFile) << R"({"kyds_paff_wmqci":"stale"})";
  // The token moved in the first round is still in the store, so it stays and the stale entry is
  // removed.
  TokensDataSource again(defaults, secrets);
  EXPECT_EQ(again.getToken(), kToken);
  EXPECT_EQ(readFile(defaultsFile).find("stale"), std::string::npos);
  EXPECT_FALSE(logs.contains(kToken));
  EXPECT_FALSE(logs.contains("stale"));
}

TEST_F(TokensTest, AStoreThatCannotBeWrittenFailsTheSaveInsteadOfLosingTheToken) {
  // The store's folder is a plain file: nothing can be written below it.
  std::filesystem::create_directories(home / ".config");
  // Placing a plain file at the store's folder path makes every write into it fail.
  std::ofstream(norv::linux::secretStoreFolder(home)) << "not a folder";
  TokensDataSource dataSource(defaults, secrets);
  // The save throws rather than succeeding silently, and no token can be read afterwards.
  EXPECT_THROW(dataSource.saveToken(kToken), std::system_error);
  EXPECT_EQ(dataSource.getToken(), std::nullopt);
  EXPECT_FALSE(logs.contains(kToken));
}
