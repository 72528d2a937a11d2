#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace norv::core {

// Keys of the app configuration.
inline constexpr const char* kNewApiUrlKey = "NEW_API_URL";
inline constexpr const char* kApiUrlKey = "API_URL";
inline constexpr const char* kAnalyticsTokenKey = "ANALYTICS_TOKEN";
inline constexpr const char* kAnalyticsEndpointKey = "ANALYTICS_ENDPOINT";
// The support team's code that stops every session and all blocking; never logged.
inline constexpr const char* kTroubleshootingCodeKey = "TROUBLESHOOTING_CODE";
// Names a JSON file that replaces the built-in configuration (tests, deployments).
inline constexpr const char* kConfigFileVariable = "NORV_CONFIG_FILE";
// The configuration compiled into the app.
inline constexpr const char* kBuiltInConfigResource = ":/norv/app-config.json";

class AppConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The deployment values of the app: one flat JSON object of strings.
class AppConfig {
 public:
  // Throws AppConfigError unless `text` is a JSON object.
  static AppConfig fromJsonText(std::string_view text);
  // The file named by NORV_CONFIG_FILE when set, otherwise the built-in resource.
  // Throws AppConfigError when it cannot be read or is not a JSON object.
  static AppConfig load();

  // The value under `key`; throws AppConfigError naming the key when it is
  // missing or not a string.
  std::string require(const std::string& key) const;
  // The same for a key that may be left out: nullopt when it is missing.
  std::optional<std::string> optional(const std::string& key) const;
  bool contains(const std::string& key) const;

 private:
  std::map<std::string, std::optional<std::string>> m_values;  // nullopt: present but not a string
};

// Process-wide values, read once on first use and kept. A missing configuration
// or key is a broken deployment: the process stops with a message naming it.
class EnvironmentVariables {
 public:
  EnvironmentVariables() = delete;

  // Base address of every back-end call; paths are appended as text.
  static const std::string& newApiURL();
  static const std::string& apiURL();
  static const std::string& analyticsToken();
  // Where analytics batches go; empty, or left out of the configuration, means
  // events are only logged.
  static const std::string& analyticsEndpoint();
  static const std::string& troubleshootingCode();
};

}  // namespace norv::core
