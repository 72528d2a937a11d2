#include "core/domain/SettingsCodec.h"

#include "core/domain/JsonReader.h"

#include <nlohmann/json.hpp>

namespace norv::core {

using json_detail::ObjectReader;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// ---- Reading ---------------------------------------------------------------

BreakMode readBreakMode(const json& value, const std::string& path) {
  const auto text = json_detail::readString(value, path);
  const auto mode = breakModeFromRawValue(text);
  if (!mode) throw DecodeError(path, "\"" + text + "\" is not a break mode");
  return *mode;
}

PostureMonitoringMode readPostureMode(const json& value, const std::string& path) {
  const auto text = json_detail::readString(value, path);
  const auto mode = postureMonitoringModeFromRawValue(text);
  if (!mode) throw DecodeError(path, "\"" + text + "\" is not a posture monitoring mode");
  return *mode;
}

TimeOfDay readTimeOfDay(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  TimeOfDay time;
  time.hour = r.required("hour", json_detail::readInteger);
  time.minute = r.required("minute", json_detail::readInteger);
  time.second = r.required("second", json_detail::readInteger);
  return time;
}

WebsiteBlockerSettings::Domain readDomain(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  const auto id = r.required("id", json_detail::readUuid);
  auto text = r.required("value", json_detail::readString);
  return {id, std::move(text)};
}

WebsiteBlockerSettings readWebsiteBlocker(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  WebsiteBlockerSettings s;
  s.isEnabled = r.required("isEnabled", json_detail::readBool);
  s.blockAtSystemLevel = r.defaulted("blockAtSystemLevel", json_detail::readBool, false);
  s.domainsToBlock = r.required("domainsToBlock", json_detail::arrayOf(readDomain));
  s.domainsWhitelist = r.required("domainsWhitelist", json_detail::arrayOf(readDomain));
  s.selectedCategories =
      r.defaulted("selectedCategories", json_detail::arrayOf(json_detail::readString), std::vector<std::string>{});
  s.blockAllWebsites = r.defaulted("blockAllWebsites", json_detail::readBool, false);
  s.useCustomWebsiteShieldPage = r.defaulted("useCustomWebsiteShieldPage", json_detail::readBool, false);
  s.customRedirectURL = r.defaulted("customRedirectURL", json_detail::readString, std::string{});
  return s;
}

BlockedApplicationsSettings::BlockedApp readBlockedApp(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  const auto id = r.required("id", json_detail::readUuid);
  auto name = r.required("name", json_detail::readString);
  auto bundle = r.required("bundleIdentifier", json_detail::readString);
  return {id, std::move(name), std::move(bundle)};
}

BlockedApplicationsSettings readBlockedApplications(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  BlockedApplicationsSettings s;
  s.isEnabled = r.required("isEnabled", json_detail::readBool);
  s.blockAtSystemLevel = r.defaulted("blockAtSystemLevel", json_detail::readBool, false);
  s.blockedApps = r.required("blockedApps", json_detail::arrayOf(readBlockedApp));
  return s;
}

BreakSettings readBreak(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  BreakSettings s;
  s.isEnabled = r.required("isEnabled", json_detail::readBool);
  s.mode = r.required("mode", readBreakMode);
  s.intervalBetweenBreaksInSeconds = r.required("intervalBetweenBreaksInSeconds", json_detail::readInteger);
  s.breakDurationInSeconds = r.required("breakDurationInSeconds", json_detail::readInteger);
  s.numberOfRepetitionsNeeded = r.required("numberOfRepetitionsNeeded", json_detail::readInteger);
  s.customImagePath = r.optional("customImagePath", json_detail::readString);
  return s;
}

PostureMonitoringSettings readPosture(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  PostureMonitoringSettings s;
  s.isEnabled = r.required("isEnabled", json_detail::readBool);
  s.mode = r.required("mode", readPostureMode);
  s.reminderIntervalInSeconds = r.defaulted("reminderIntervalInSeconds", json_detail::readInteger, std::int64_t{1800});
  return s;
}

CameraSettings readCamera(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  return {r.required("selectedCameraId", json_detail::readString)};
}

CurfewSettings readCurfew(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  CurfewSettings s;
  s.isEnabled = r.required("isEnabled", json_detail::readBool);
  s.showReminder = r.required("showReminder", json_detail::readBool);
  s.allowPostpone = r.required("allowPostpone", json_detail::readBool);
  s.allowCancel = r.required("allowCancel", json_detail::readBool);
  s.startTime = r.required("startTime", readTimeOfDay);
  s.endTime = r.required("endTime", readTimeOfDay);
  return s;
}

TimeTrackingSettings readTimeTracking(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  TimeTrackingSettings s;
  s.enableWebsiteTracking = r.required("enableWebsiteTracking", json_detail::readBool);
  s.enableApplicationTracking = r.required("enableApplicationTracking", json_detail::readBool);
  s.enableScreenTimeTracking = r.required("enableScreenTimeTracking", json_detail::readBool);
  return s;
}

WebsiteAllowanceSettings::WebsiteAllowance readAllowance(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  const auto id = r.required("id", json_detail::readUuid);
  auto url = r.required("url", json_detail::readString);
  const auto seconds = r.required("allowanceInSeconds", json_detail::readInteger);
  return {id, std::move(url), seconds};
}

WebsiteAllowanceSettings::AllowanceList readAllowanceList(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  const auto id = r.required("id", json_detail::readUuid);
  auto name = r.required("name", json_detail::readString);
  auto websites = r.required("websites", json_detail::arrayOf(json_detail::readString));
  const auto seconds = r.required("allowanceInSeconds", json_detail::readInteger);
  return {id, std::move(name), std::move(websites), seconds};
}

WebsiteAllowanceSettings readAllowances(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  WebsiteAllowanceSettings s;
  s.isEnabled = r.required("isEnabled", json_detail::readBool);
  s.allowances = r.required("allowances", json_detail::arrayOf(readAllowance));
  s.allowanceLists = r.required("allowanceLists", json_detail::arrayOf(readAllowanceList));
  return s;
}

ScheduleSettings readSchedule(const json& value, const std::string& path) {
  ObjectReader r(value, path);
  ScheduleSettings s;
  s.isEnabled = r.required("isEnabled", json_detail::readBool);
  const auto days = r.required("scheduledDays", json_detail::arrayOf(json_detail::readInteger));
  s.scheduledDays = {days.begin(), days.end()};
  s.startHour = r.required("startHour", json_detail::readInteger);
  s.startMinute = r.required("startMinute", json_detail::readInteger);
  s.endHour = r.required("endHour", json_detail::readInteger);
  s.endMinute = r.required("endMinute", json_detail::readInteger);
  return s;
}

// ---- Writing ---------------------------------------------------------------

ordered_json write(const TimeOfDay& t) {
  ordered_json o = ordered_json::object();
  o["hour"] = t.hour;
  o["minute"] = t.minute;
  o["second"] = t.second;
  return o;
}

ordered_json write(const std::vector<WebsiteBlockerSettings::Domain>& domains) {
  ordered_json a = ordered_json::array();
  for (const auto& d : domains) {
    ordered_json o = ordered_json::object();
    o["id"] = d.id().toString();
    o["value"] = d.value;
    a.push_back(std::move(o));
  }
  return a;
}

ordered_json write(const WebsiteBlockerSettings& s) {
  ordered_json o = ordered_json::object();
  o["isEnabled"] = s.isEnabled;
  o["blockAtSystemLevel"] = s.blockAtSystemLevel;
  o["domainsToBlock"] = write(s.domainsToBlock);
  o["domainsWhitelist"] = write(s.domainsWhitelist);
  o["selectedCategories"] = s.selectedCategories;
  o["blockAllWebsites"] = s.blockAllWebsites;
  o["useCustomWebsiteShieldPage"] = s.useCustomWebsiteShieldPage;
  o["customRedirectURL"] = s.customRedirectURL;
  return o;
}

ordered_json write(const BlockedApplicationsSettings& s) {
  ordered_json o = ordered_json::object();
  o["isEnabled"] = s.isEnabled;
  o["blockAtSystemLevel"] = s.blockAtSystemLevel;
  ordered_json apps = ordered_json::array();
  for (const auto& app : s.blockedApps) {
    ordered_json a = ordered_json::object();
    a["id"] = app.id().toString();
    a["name"] = app.name;
    a["bundleIdentifier"] = app.bundleIdentifier;
    apps.push_back(std::move(a));
  }
  o["blockedApps"] = std::move(apps);
  return o;
}

ordered_json write(const BreakSettings& s) {
  ordered_json o = ordered_json::object();
  o["isEnabled"] = s.isEnabled;
  o["mode"] = std::string(rawValue(s.mode));
  o["intervalBetweenBreaksInSeconds"] = s.intervalBetweenBreaksInSeconds;
  o["breakDurationInSeconds"] = s.breakDurationInSeconds;
  o["numberOfRepetitionsNeeded"] = s.numberOfRepetitionsNeeded;
  if (s.customImagePath) o["customImagePath"] = *s.customImagePath;
  return o;
}

ordered_json write(const PostureMonitoringSettings& s) {
  ordered_json o = ordered_json::object();
  o["isEnabled"] = s.isEnabled;
  o["mode"] = std::string(rawValue(s.mode));
  o["reminderIntervalInSeconds"] = s.reminderIntervalInSeconds;
  return o;
}

ordered_json write(const CameraSettings& s) {
  ordered_json o = ordered_json::object();
  o["selectedCameraId"] = s.selectedCameraId;
  return o;
}

ordered_json write(const CurfewSettings& s) {
  ordered_json o = ordered_json::object();
  o["isEnabled"] = s.isEnabled;
  o["showReminder"] = s.showReminder;
  o["allowPostpone"] = s.allowPostpone;
  o["allowCancel"] = s.allowCancel;
  o["startTime"] = write(s.startTime);
  o["endTime"] = write(s.endTime);
  return o;
}

ordered_json write(const TimeTrackingSettings& s) {
  ordered_json o = ordered_json::object();
  o["enableWebsiteTracking"] = s.enableWebsiteTracking;
  o["enableApplicationTracking"] = s.enableApplicationTracking;
  o["enableScreenTimeTracking"] = s.enableScreenTimeTracking;
  return o;
}

ordered_json write(const WebsiteAllowanceSettings& s) {
  ordered_json o = ordered_json::object();
  o["isEnabled"] = s.isEnabled;
  ordered_json allowances = ordered_json::array();
  for (const auto& a : s.allowances) {
    ordered_json e = ordered_json::object();
    e["id"] = a.id().toString();
    e["url"] = a.url;
    e["allowanceInSeconds"] = a.allowanceInSeconds;
    allowances.push_back(std::move(e));
  }
  o["allowances"] = std::move(allowances);
  ordered_json lists = ordered_json::array();
  for (const auto& l : s.allowanceLists) {
    ordered_json e = ordered_json::object();
    e["id"] = l.id().toString();
    e["name"] = l.name;
    e["websites"] = l.websites;
    e["allowanceInSeconds"] = l.allowanceInSeconds;
    lists.push_back(std::move(e));
  }
  o["allowanceLists"] = std::move(lists);
  return o;
}

ordered_json write(const ScheduleSettings& s) {
  ordered_json o = ordered_json::object();
  o["isEnabled"] = s.isEnabled;
  o["scheduledDays"] = ordered_json(std::vector<std::int64_t>(s.scheduledDays.begin(), s.scheduledDays.end()));
  o["startHour"] = s.startHour;
  o["startMinute"] = s.startMinute;
  o["endHour"] = s.endHour;
  o["endMinute"] = s.endMinute;
  return o;
}

}  // namespace

DeepWorkSession deepWorkSessionFromJson(const json& object, const std::string& keyPath) {
  ObjectReader r(object, keyPath);
  const auto id = r.required("id", json_detail::readUuid);
  auto name = r.required("name", json_detail::readString);
  const auto duration = r.required("durationInSeconds", json_detail::readInteger);
  const auto isRepeating = r.required("isRepeating", json_detail::readBool);
  auto websiteBlocker = r.required("websiteBlockerSettings", readWebsiteBlocker);
  const auto showDynamicIsland = r.defaulted("showDynamicIsland", json_detail::readBool, true);
  const auto blockActivityMonitor = r.defaulted("blockActivityMonitor", json_detail::readBool, false);
  auto breaks = r.required("breakSettings", readBreak);
  const auto posture = r.required("postureMonitoringSettings", readPosture);
  auto apps = r.required("blockedApplicationsSettings", readBlockedApplications);
  auto schedule = r.defaulted("scheduleSettings", readSchedule, ScheduleSettings::defaults());
  const auto shutdown = r.defaulted("shutdownMacWhenFinished", json_detail::readBool, false);
  return DeepWorkSession(id, std::move(name), duration, isRepeating, std::move(websiteBlocker), showDynamicIsland,
                         blockActivityMonitor, std::move(breaks), posture, std::move(apps), std::move(schedule),
                         shutdown);
}

ordered_json deepWorkSessionToJson(const DeepWorkSession& s) {
  ordered_json o = ordered_json::object();
  o["id"] = s.id().toString();
  o["name"] = s.name;
  o["durationInSeconds"] = s.durationInSeconds;
  o["isRepeating"] = s.isRepeating;
  o["websiteBlockerSettings"] = write(s.websiteBlockerSettings);
  o["showDynamicIsland"] = s.showDynamicIsland;
  o["blockActivityMonitor"] = s.blockActivityMonitor;
  o["breakSettings"] = write(s.breakSettings);
  o["postureMonitoringSettings"] = write(s.postureMonitoringSettings);
  o["blockedApplicationsSettings"] = write(s.blockedApplicationsSettings);
  o["scheduleSettings"] = write(s.scheduleSettings);
  o["shutdownMacWhenFinished"] = s.shutdownMacWhenFinished;
  return o;
}

Settings settingsFromJson(const json& document) {
  ObjectReader r(document, "");
  Settings s;
  s.deepWorkSessions =
      r.defaulted("deepWorkSessions", json_detail::arrayOf(deepWorkSessionFromJson), std::vector<DeepWorkSession>{});
  s.breakSettings = r.required("breakSettings", readBreak);
  s.websiteBlockerSettings = r.required("websiteBlockerSettings", readWebsiteBlocker);
  s.postureMonitoringSettings = r.required("postureMonitoringSettings", readPosture);
  s.cameraSettings = r.required("cameraSettings", readCamera);
  s.blockedApplicationsSettings = r.required("blockedApplicationsSettings", readBlockedApplications);
  s.curfewSettings = r.defaulted("curfewSettings", readCurfew, CurfewSettings::defaults());
  s.timeTrackingSettings = r.defaulted("timeTrackingSettings", readTimeTracking, TimeTrackingSettings{});
  s.websiteAllowanceSettings =
      r.defaulted("websiteAllowanceSettings", readAllowances, WebsiteAllowanceSettings::defaults());
  s.launchAtLogin = r.defaulted("launchAtLogin", json_detail::readBool, false);
  s.autoRestartOnQuit = r.defaulted("autoRestartOnQuit", json_detail::readBool, false);
  return s;
}

ordered_json settingsToJson(const Settings& s) {
  ordered_json o = ordered_json::object();
  ordered_json sessions = ordered_json::array();
  for (const auto& session : s.deepWorkSessions) sessions.push_back(deepWorkSessionToJson(session));
  o["deepWorkSessions"] = std::move(sessions);
  o["breakSettings"] = write(s.breakSettings);
  o["websiteBlockerSettings"] = write(s.websiteBlockerSettings);
  o["postureMonitoringSettings"] = write(s.postureMonitoringSettings);
  o["cameraSettings"] = write(s.cameraSettings);
  o["blockedApplicationsSettings"] = write(s.blockedApplicationsSettings);
  o["curfewSettings"] = write(s.curfewSettings);
  o["timeTrackingSettings"] = write(s.timeTrackingSettings);
  o["websiteAllowanceSettings"] = write(s.websiteAllowanceSettings);
  o["launchAtLogin"] = s.launchAtLogin;
  o["autoRestartOnQuit"] = s.autoRestartOnQuit;
  return o;
}

std::string encodeSettings(const Settings& settings) {
  // Replacing invalid UTF-8 keeps encoding from failing on odd texts (paths).
  return settingsToJson(settings).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

Settings decodeSettings(std::string_view text) { return settingsFromJson(json_detail::parse(text)); }

}  // namespace norv::core
