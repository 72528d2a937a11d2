#include "core/domain/SettingsCodec.h"

#include "core/domain/BlockListReader.h"
#include "core/domain/JsonReader.h"
#include "core/domain/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace norv::core {

using json_detail::JsonWriter;
using json_detail::KeyPath;
using json_detail::ObjectReader;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// ---- Reading ---------------------------------------------------------------

BreakMode readBreakMode(const json& value, const KeyPath& path) {
  const auto text = json_detail::readString(value, path);
  const auto mode = breakModeFromRawValue(text);
  if (!mode) throw DecodeError(path, "\"" + text + "\" is not a break mode");
  return *mode;
}

PostureMonitoringMode readPostureMode(const json& value, const KeyPath& path) {
  const auto text = json_detail::readString(value, path);
  const auto mode = postureMonitoringModeFromRawValue(text);
  if (!mode) throw DecodeError(path, "\"" + text + "\" is not a posture monitoring mode");
  return *mode;
}

TimeOfDay readTimeOfDay(const json& value, const KeyPath& path) {
  ObjectReader r(value, path);
  TimeOfDay time;
  time.hour = r.required("hour", json_detail::readInteger);
  time.minute = r.required("minute", json_detail::readInteger);
  time.second = r.required("second", json_detail::readInteger);
  return time;
}

WebsiteBlockerSettings::Domain readDomain(const json& value, const KeyPath& path) {
  ObjectReader r(value, path);
  const auto id = r.required("id", json_detail::readUuid);
  auto text = r.required("value", json_detail::readString);
  return {id, std::move(text)};
}

WebsiteBlockerSettings readWebsiteBlocker(const json& value, const KeyPath& path) {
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

BlockedApplicationsSettings::BlockedApp readBlockedApp(const json& value, const KeyPath& path) {
  ObjectReader r(value, path);
  const auto id = r.required("id", json_detail::readUuid);
  auto name = r.required("name", json_detail::readString);
  auto bundle = r.required("bundleIdentifier", json_detail::readString);
  return {id, std::move(name), std::move(bundle)};
}

BlockedApplicationsSettings readBlockedApplications(const json& value, const KeyPath& path) {
  ObjectReader r(value, path);
  BlockedApplicationsSettings s;
  s.isEnabled = r.required("isEnabled", json_detail::readBool);
  s.blockAtSystemLevel = r.defaulted("blockAtSystemLevel", json_detail::readBool, false);
  s.blockedApps = r.required("blockedApps", json_detail::arrayOf(readBlockedApp));
  return s;
}

BreakSettings readBreak(const json& value, const KeyPath& path) {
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

PostureMonitoringSettings readPosture(const json& value, const KeyPath& path) {
  ObjectReader r(value, path);
  PostureMonitoringSettings s;
  s.isEnabled = r.required("isEnabled", json_detail::readBool);
  s.mode = r.required("mode", readPostureMode);
  s.reminderIntervalInSeconds = r.defaulted("reminderIntervalInSeconds", json_detail::readInteger, std::int64_t{1800});
  return s;
}

CameraSettings readCamera(const json& value, const KeyPath& path) {
  ObjectReader r(value, path);
  return {r.required("selectedCameraId", json_detail::readString)};
}

CurfewSettings readCurfew(const json& value, const KeyPath& path) {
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

TimeTrackingSettings readTimeTracking(const json& value, const KeyPath& path) {
  ObjectReader r(value, path);
  TimeTrackingSettings s;
  s.enableWebsiteTracking = r.required("enableWebsiteTracking", json_detail::readBool);
  s.enableApplicationTracking = r.required("enableApplicationTracking", json_detail::readBool);
  s.enableScreenTimeTracking = r.required("enableScreenTimeTracking", json_detail::readBool);
  return s;
}

WebsiteAllowanceSettings::WebsiteAllowance readAllowance(const json& value, const KeyPath& path) {
  ObjectReader r(value, path);
  const auto id = r.required("id", json_detail::readUuid);
  auto url = r.required("url", json_detail::readString);
  const auto seconds = r.required("allowanceInSeconds", json_detail::readInteger);
  return {id, std::move(url), seconds};
}

WebsiteAllowanceSettings::AllowanceList readAllowanceList(const json& value, const KeyPath& path) {
  ObjectReader r(value, path);
  const auto id = r.required("id", json_detail::readUuid);
  auto name = r.required("name", json_detail::readString);
  auto websites = r.required("websites", json_detail::arrayOf(json_detail::readString));
  const auto seconds = r.required("allowanceInSeconds", json_detail::readInteger);
  return {id, std::move(name), std::move(websites), seconds};
}

WebsiteAllowanceSettings readAllowances(const json& value, const KeyPath& path) {
  ObjectReader r(value, path);
  WebsiteAllowanceSettings s;
  s.isEnabled = r.required("isEnabled", json_detail::readBool);
  s.allowances = r.required("allowances", json_detail::arrayOf(readAllowance));
  s.allowanceLists = r.required("allowanceLists", json_detail::arrayOf(readAllowanceList));
  return s;
}

ScheduleSettings readSchedule(const json& value, const KeyPath& path) {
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
// Straight into the output text, in the order the tables list the keys.

void write(JsonWriter& w, const TimeOfDay& t) {
  w.beginObject();
  w.field("hour", t.hour);
  w.field("minute", t.minute);
  w.field("second", t.second);
  w.endObject();
}

void write(JsonWriter& w, const std::vector<std::string>& texts) {
  w.beginArray();
  for (const auto& text : texts) w.value(text);
  w.endArray();
}

void write(JsonWriter& w, const std::vector<WebsiteBlockerSettings::Domain>& domains) {
  w.beginArray();
  for (const auto& d : domains) {
    w.beginObject();
    w.field("id", d.id().toString());
    w.field("value", d.value);
    w.endObject();
  }
  w.endArray();
}

void write(JsonWriter& w, const WebsiteBlockerSettings& s) {
  w.beginObject();
  w.field("isEnabled", s.isEnabled);
  w.field("blockAtSystemLevel", s.blockAtSystemLevel);
  w.key("domainsToBlock");
  write(w, s.domainsToBlock);
  w.key("domainsWhitelist");
  write(w, s.domainsWhitelist);
  w.key("selectedCategories");
  write(w, s.selectedCategories);
  w.field("blockAllWebsites", s.blockAllWebsites);
  w.field("useCustomWebsiteShieldPage", s.useCustomWebsiteShieldPage);
  w.field("customRedirectURL", s.customRedirectURL);
  w.endObject();
}

void write(JsonWriter& w, const BlockedApplicationsSettings& s) {
  w.beginObject();
  w.field("isEnabled", s.isEnabled);
  w.field("blockAtSystemLevel", s.blockAtSystemLevel);
  w.key("blockedApps");
  w.beginArray();
  for (const auto& app : s.blockedApps) {
    w.beginObject();
    w.field("id", app.id().toString());
    w.field("name", app.name);
    w.field("bundleIdentifier", app.desktopId);
    w.endObject();
  }
  w.endArray();
  w.endObject();
}

void write(JsonWriter& w, const BreakSettings& s) {
  w.beginObject();
  w.field("isEnabled", s.isEnabled);
  w.field("mode", rawValue(s.mode));
  w.field("intervalBetweenBreaksInSeconds", s.intervalBetweenBreaksInSeconds);
  w.field("breakDurationInSeconds", s.breakDurationInSeconds);
  w.field("numberOfRepetitionsNeeded", s.numberOfRepetitionsNeeded);
  if (s.customImagePath) w.field("customImagePath", *s.customImagePath);
  w.endObject();
}

void write(JsonWriter& w, const PostureMonitoringSettings& s) {
  w.beginObject();
  w.field("isEnabled", s.isEnabled);
  w.field("mode", rawValue(s.mode));
  w.field("reminderIntervalInSeconds", s.reminderIntervalInSeconds);
  w.endObject();
}

void write(JsonWriter& w, const CameraSettings& s) {
  w.beginObject();
  w.field("selectedCameraId", s.selectedCameraId);
  w.endObject();
}

void write(JsonWriter& w, const CurfewSettings& s) {
  w.beginObject();
  w.field("isEnabled", s.isEnabled);
  w.field("showReminder", s.showReminder);
  w.field("allowPostpone", s.allowPostpone);
  w.field("allowCancel", s.allowCancel);
  w.key("startTime");
  write(w, s.startTime);
  w.key("endTime");
  write(w, s.endTime);
  w.endObject();
}

void write(JsonWriter& w, const TimeTrackingSettings& s) {
  w.beginObject();
  w.field("enableWebsiteTracking", s.enableWebsiteTracking);
  w.field("enableApplicationTracking", s.enableApplicationTracking);
  w.field("enableScreenTimeTracking", s.enableScreenTimeTracking);
  w.endObject();
}

void write(JsonWriter& w, const WebsiteAllowanceSettings& s) {
  w.beginObject();
  w.field("isEnabled", s.isEnabled);
  w.key("allowances");
  w.beginArray();
  for (const auto& a : s.allowances) {
    w.beginObject();
    w.field("id", a.id().toString());
    w.field("url", a.url);
    w.field("allowanceInSeconds", a.allowanceInSeconds);
    w.endObject();
  }
  w.endArray();
  w.key("allowanceLists");
  w.beginArray();
  for (const auto& l : s.allowanceLists) {
    w.beginObject();
    w.field("id", l.id().toString());
    w.field("name", l.name);
    w.key("websites");
    write(w, l.websites);
    w.field("allowanceInSeconds", l.allowanceInSeconds);
    w.endObject();
  }
  w.endArray();
  w.endObject();
}

void write(JsonWriter& w, const ScheduleSettings& s) {
  w.beginObject();
  w.field("isEnabled", s.isEnabled);
  w.key("scheduledDays");
  w.beginArray();
  for (const auto day : s.scheduledDays) w.value(day);
  w.endArray();
  w.field("startHour", s.startHour);
  w.field("startMinute", s.startMinute);
  w.field("endHour", s.endHour);
  w.field("endMinute", s.endMinute);
  w.endObject();
}

void write(JsonWriter& w, const DeepWorkSession& s) {
  w.beginObject();
  w.field("id", s.id().toString());
  w.field("name", s.name);
  w.field("durationInSeconds", s.durationInSeconds);
  w.field("isRepeating", s.isRepeating);
  w.key("websiteBlockerSettings");
  write(w, s.websiteBlockerSettings);
  w.field("showDynamicIsland", s.showCountdownPanel);
  w.field("blockActivityMonitor", s.blockActivityMonitor);
  w.key("breakSettings");
  write(w, s.breakSettings);
  w.key("postureMonitoringSettings");
  write(w, s.postureMonitoringSettings);
  w.key("blockedApplicationsSettings");
  write(w, s.blockedApplicationsSettings);
  w.key("scheduleSettings");
  write(w, s.scheduleSettings);
  w.field("shutdownMacWhenFinished", s.shutdownMacWhenFinished);
  w.endObject();
}

void write(JsonWriter& w, const Settings& s) {
  w.beginObject();
  w.key("deepWorkSessions");
  w.beginArray();
  for (const auto& session : s.deepWorkSessions) write(w, session);
  w.endArray();
  w.key("breakSettings");
  write(w, s.breakSettings);
  w.key("websiteBlockerSettings");
  write(w, s.websiteBlockerSettings);
  w.key("postureMonitoringSettings");
  write(w, s.postureMonitoringSettings);
  w.key("cameraSettings");
  write(w, s.cameraSettings);
  w.key("blockedApplicationsSettings");
  write(w, s.blockedApplicationsSettings);
  w.key("curfewSettings");
  write(w, s.curfewSettings);
  w.key("timeTrackingSettings");
  write(w, s.timeTrackingSettings);
  w.key("websiteAllowanceSettings");
  write(w, s.websiteAllowanceSettings);
  w.field("launchAtLogin", s.launchAtLogin);
  w.field("autoRestartOnQuit", s.autoRestartOnQuit);
  w.endObject();
}

template <typename T>
std::string encode(const T& value) {
  JsonWriter w;
  write(w, value);
  return w.take();
}

DeepWorkSession readSession(const json& object, const KeyPath& keyPath) {
  ObjectReader r(object, keyPath);
  const auto id = r.required("id", json_detail::readUuid);
  auto name = r.required("name", json_detail::readString);
  const auto duration = r.required("durationInSeconds", json_detail::readInteger);
  const auto isRepeating = r.required("isRepeating", json_detail::readBool);
  auto websiteBlocker = r.required("websiteBlockerSettings", readWebsiteBlocker);
  const auto showCountdownPanel = r.defaulted("showDynamicIsland", json_detail::readBool, true);
  const auto blockActivityMonitor = r.defaulted("blockActivityMonitor", json_detail::readBool, false);
  auto breaks = r.required("breakSettings", readBreak);
  const auto posture = r.required("postureMonitoringSettings", readPosture);
  auto apps = r.required("blockedApplicationsSettings", readBlockedApplications);
  auto schedule = r.defaulted("scheduleSettings", readSchedule, ScheduleSettings::defaults());
  const auto shutdown = r.defaulted("shutdownMacWhenFinished", json_detail::readBool, false);
  return DeepWorkSession(id, std::move(name), duration, isRepeating, std::move(websiteBlocker), showCountdownPanel,
                         blockActivityMonitor, std::move(breaks), posture, std::move(apps), std::move(schedule),
                         shutdown);
}

}  // namespace

DeepWorkSession deepWorkSessionFromJson(const json& object, const std::string& keyPath) {
  return readSession(object, KeyPath(keyPath));
}

ordered_json deepWorkSessionToJson(const DeepWorkSession& s) { return ordered_json::parse(encode(s)); }

Settings settingsFromJson(const json& document) {
  ObjectReader r(document, KeyPath());
  Settings s;
  s.deepWorkSessions =
      r.defaulted("deepWorkSessions", json_detail::arrayOf(readSession), std::vector<DeepWorkSession>{});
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

ordered_json settingsToJson(const Settings& s) { return ordered_json::parse(encode(s)); }

std::string encodeSettings(const Settings& settings) {
  // Invalid UTF-8 is replaced, so encoding never fails on odd texts (paths).
  return encode(settings);
}

Settings decodeSettings(std::string_view text) {
  json document;
  json_detail::BlockListReader blockList(document, text.size());
  try {
    json::sax_parse(text.begin(), text.end(), &blockList);
  } catch (const json_detail::BlockListReader::Unusual&) {
    return settingsFromJson(json_detail::parse(text));
  } catch (const json::exception& e) {
    throw DecodeError("", std::string("not valid JSON: ") + e.what());
  }
  Settings settings = settingsFromJson(document);
  settings.websiteBlockerSettings.domainsToBlock = std::move(blockList.domains);
  return settings;
}

}  // namespace norv::core
