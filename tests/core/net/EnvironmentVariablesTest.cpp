/*
 * Tests AppConfig, the JSON map of string settings, and EnvironmentVariables, its process-wide
 * accessors. AppConfig::load uses a built-in configuration unless the variable named by
 * kConfigFileVariable points at a file, which then replaces it entirely. require throws
 * AppConfigError naming the key when the key is missing or not a string. EnvironmentVariables
 * stops the process on such errors, which is why those cases run as death tests, and it keeps
 * values after the first read.
 */
#include "core/net/EnvironmentVariables.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>
#include <fstream>

using namespace norv::core;

namespace {

// Each call writes into a new temporary directory and returns the file's path.
std::string writeConfig(const std::string& text) {
  const auto path = norv::test::makeTempDir("config") / "app-config.json";
  std::ofstream(path) << text;
  return path.string();
}

// Sets the override variable for one scope and removes it on destruction, so later tests see the
// built-in configuration.
struct ConfigOverride {
  explicit ConfigOverride(const std::string& path) { qputenv(kConfigFileVariable, QByteArray::fromStdString(path)); }
  ~ConfigOverride() { qunsetenv(kConfigFileVariable); }
};

}  // namespace

TEST(AppConfigTest, BuiltInConfigurationHoldsEveryKeyAsAString) {
  // Clears any override left in the environment, so the built-in configuration is what loads.
  qunsetenv(kConfigFileVariable);
  const AppConfig config = AppConfig::load();
  for (const char* key : {kNewApiUrlKey, kApiUrlKey, kAnalyticsTokenKey, kAnalyticsEndpointKey})
    EXPECT_NO_THROW(config.require(key)) << key;
  EXPECT_EQ(config.require(kNewApiUrlKey).rfind("https://", 0), 0u);
}

TEST(AppConfigTest, ErrorsNameTheKey) {
  // A key that is present with a non-string value fails just like a missing key.
  const AppConfig config = AppConfig::fromJsonText(R"({"NEW_API_URL": 5, "API_URL": "x"})");
  EXPECT_EQ(config.require("API_URL"), "x");
  try {
    config.require("NEW_API_URL");
    FAIL();
  } catch (const AppConfigError& error) {
    EXPECT_NE(std::string(error.what()).find("\"NEW_API_URL\""), std::string::npos) << error.what();
  }
  try {
    config.require("ANALYTICS_TOKEN");
    FAIL();
  } catch (const AppConfigError& error) {
    EXPECT_NE(std::string(error.what()).find("\"ANALYTICS_TOKEN\""), std::string::npos) << error.what();
  }
  // Empty text, an array, a bare string and truncated JSON are all rejected when parsed.
  for (const char* text : {"", "[]", "\"x\"", "{"}) EXPECT_THROW(AppConfig::fromJsonText(text), AppConfigError) << text;
}

TEST(AppConfigTest, AFileNamedByTheVariableReplacesTheBuiltInOne) {
  ConfigOverride override(writeConfig(R"({"NEW_API_URL":"http://127.0.0.1:9","other":1})"));
  const AppConfig config = AppConfig::load();
  EXPECT_EQ(config.require(kNewApiUrlKey), "http://127.0.0.1:9");
  // The override replaces rather than merges, so API_URL from the built-in configuration is gone.
  EXPECT_FALSE(config.contains(kApiUrlKey));
}

TEST(AppConfigTest, AnUnreadableOverrideIsAnError) {
  // The path names a file that is never written.
  ConfigOverride override((norv::test::makeTempDir() / "missing.json").string());
  EXPECT_THROW(AppConfig::load(), AppConfigError);
}

TEST(EnvironmentVariablesDeathTest, AMissingKeyStopsTheProcessNamingIt) {
  // The threadsafe style re-runs the test binary for each death test, so the child process starts
  // with no values read yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ConfigOverride override(writeConfig(R"({"API_URL":"https://a"})"));
  // The child reads the override file, finds the key missing and dies with the key's name in its
  // output.
  EXPECT_DEATH(EnvironmentVariables::newApiURL(), "NEW_API_URL");
  EXPECT_DEATH(EnvironmentVariables::analyticsToken(), "ANALYTICS_TOKEN");
}

// A deployment without an analytics service leaves the endpoint out: events are
// then only logged, and the app starts.
TEST(EnvironmentVariablesDeathTest, TheAnalyticsEndpointMayBeLeftOut) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  {
    ConfigOverride override(writeConfig(R"({"API_URL":"https://a"})"));
    // Exit code 0 shows that the process did not die and that the endpoint came back empty.
    EXPECT_EXIT(std::exit(EnvironmentVariables::analyticsEndpoint().empty() ? 0 : 1), ::testing::ExitedWithCode(0), "");
  }
  ConfigOverride override(writeConfig(R"({"ANALYTICS_ENDPOINT":7})"));
  // An endpoint that is present but not a string is still fatal.
  EXPECT_DEATH(EnvironmentVariables::analyticsEndpoint(), "ANALYTICS_ENDPOINT");
}

TEST(EnvironmentVariablesDeathTest, AnUnreadableConfigurationStopsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ConfigOverride override(writeConfig("not json"));
  EXPECT_DEATH(EnvironmentVariables::newApiURL(), "Fatal error");
}

// The only test in this binary that reads the process-wide values outside a death test.
TEST(EnvironmentVariablesTest, ValuesAreReadOnceAndAnAbsentUnusedKeyIsHarmless) {
  const std::string path = writeConfig(R"({"NEW_API_URL":"https://one/"})");
  ConfigOverride override(path);
  EXPECT_EQ(EnvironmentVariables::newApiURL(), "https://one/");
  // Rewriting the file after the first read does not change the value, so the value is kept from
  // that first read.
  std::ofstream(path) << R"({"NEW_API_URL":"https://two/"})";
  EXPECT_EQ(EnvironmentVariables::newApiURL(), "https://one/");
}
