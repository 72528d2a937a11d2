/*
 * Reads the app's deployment configuration from a JSON file or the built-in resource and serves
 * its values. AppConfig keeps every top-level key, marking non-string values, so require can tell
 * a missing key from a wrong type. EnvironmentVariables reads each key once through a lazily
 * loaded process-wide AppConfig and stops the process with qFatal on any configuration error.
 */
#include "core/net/EnvironmentVariables.h"

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <nlohmann/json.hpp>

namespace norv::core {

AppConfig AppConfig::fromJsonText(std::string_view text) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw AppConfigError(std::string("The app configuration is not JSON: ") + error.what());
  }
  if (!document.is_object()) throw AppConfigError("The app configuration is not a JSON object.");
  AppConfig config;
  // Non-string values, numbers and nested objects included, are kept as present but empty, so
  // require reports the key as not a string.
  for (const auto& [key, value] : document.items()) {
    if (value.is_string())
      config.m_values.emplace(key, value.get<std::string>());
    else
      config.m_values.emplace(key, std::nullopt);
  }
  return config;
}

AppConfig AppConfig::load() {
  const QString override = qEnvironmentVariable(kConfigFileVariable);
  // An empty variable counts as unset, so the built-in resource is used.
  const QString path = override.isEmpty() ? QString::fromLatin1(kBuiltInConfigResource) : override;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw AppConfigError("The app configuration \"" + path.toStdString() + "\" cannot be read.");
  const QByteArray text = file.readAll();
  try {
    return fromJsonText(std::string_view(text.constData(), static_cast<size_t>(text.size())));
  } catch (const AppConfigError& error) {
    // The parse message is rewrapped with the file path so the fatal message names the file that
    // failed.
    throw AppConfigError("\"" + path.toStdString() + "\": " + error.what());
  }
}

std::string AppConfig::require(const std::string& key) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) throw AppConfigError("The app configuration lacks the key \"" + key + "\".");
  if (!it->second) throw AppConfigError("The app configuration's value for \"" + key + "\" is not a string.");
  return *it->second;
}

std::optional<std::string> AppConfig::optional(const std::string& key) const {
  // A present key with a non-string value still throws through require.
  if (!contains(key)) return std::nullopt;
  return require(key);
}

bool AppConfig::contains(const std::string& key) const { return m_values.count(key) != 0; }

namespace {

const AppConfig& processConfig() {
  // The static local is initialized once, even with concurrent first calls; qFatal ends the
  // process, so a failed load never returns.
  static const AppConfig config = [] {
    try {
      return AppConfig::load();
    } catch (const AppConfigError& error) {
      qFatal("Fatal error: %s", error.what());
    }
  }();
  return config;
}

std::string requireOrStop(const char* key) {
  try {
    return processConfig().require(key);
  } catch (const AppConfigError& error) {
    qFatal("Fatal error: %s", error.what());
  }
}

}  // namespace

const std::string& EnvironmentVariables::newApiURL() {
  static const std::string value = requireOrStop(kNewApiUrlKey);
  return value;
}

const std::string& EnvironmentVariables::apiURL() {
  static const std::string value = requireOrStop(kApiUrlKey);
  return value;
}

const std::string& EnvironmentVariables::troubleshootingCode() {
  static const std::string value = requireOrStop(kTroubleshootingCodeKey);
  return value;
}

const std::string& EnvironmentVariables::analyticsToken() {
  static const std::string value = requireOrStop(kAnalyticsTokenKey);
  return value;
}

const std::string& EnvironmentVariables::analyticsEndpoint() {
  static const std::string value = [] {
    try {
      // A missing key yields an empty endpoint, which AnalyticsClient treats as log-only; a
      // non-string value still stops the process.
      return processConfig().optional(kAnalyticsEndpointKey).value_or(std::string());
    } catch (const AppConfigError& error) {
      qFatal("Fatal error: %s", error.what());
    }
  }();
  return value;
}

}  // namespace norv::core
