/*
 * Reads and writes the settings document through per-record tables. For each record type, a Table
 * specialization lists its JSON keys in file order, marks each key required or defaulted, and adds
 * any check on the value. blank() supplies a record with starting member values, and for records
 * with ids, setId() rebuilds one under a given id. The public functions pass these tables to the
 * generic readRecord, Value<T>::write and mendRecord. decodeSettings streams the text through a
 * depth-bounded SAX reader that collects the blocked domains itself, reads the rest through the
 * tables, puts the domain list back, and falls back to a full parse when the SAX reader throws
 * Unusual.
 */
#include "core/domain/SettingsCodec.h"

#include "core/domain/BlockListReader.h"
#include "core/domain/JsonDepth.h"
#include "core/domain/SettingsRepair.h"
#include "core/domain/SettingsTable.h"

#include <nlohmann/json.hpp>

namespace norv::core {

using nlohmann::json;
using nlohmann::ordered_json;

namespace settings_table {

// ---- The tables --------------------------------------------------------------
// One per record, leaves first. The keys, their order and their spelling are the
// file's: a key is never renamed, even where the member was.

template <>
struct Table<TimeOfDay> {
  using R = TimeOfDay;
  // TimeOfDay has no defaulted keys, so all three parts must be present.
  static R blank() { return {}; }
  // The rows live in a function-local static, built once on first use and shared by every later
  // read and write.
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        field<&R::hour>("hour", required),
        field<&R::minute>("minute", required),
        field<&R::second>("second", required),
    };
    return rows;
  }
};

template <>
struct Table<WebsiteBlockerSettings::Domain> {
  using R = WebsiteBlockerSettings::Domain;
  static R blank() { return {Uuid(), {}}; }
  // The id can only be set through the constructor, so the record is rebuilt: the value is moved
  // out of `r` into a new record, which then replaces `r`.
  static void setId(R& r, Uuid id) { r = R(id, std::move(r.value)); }
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        idField<R>(),
        field<&R::value>("value", required),
    };
    return rows;
  }
};

template <>
struct Table<WebsiteBlockerSettings> {
  using R = WebsiteBlockerSettings;
  static R blank() { return {}; }
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        field<&R::isEnabled>("isEnabled", required),
        field<&R::blockAtSystemLevel>("blockAtSystemLevel", defaulted),
        field<&R::domainsToBlock>("domainsToBlock", required, uniqueIds("blocked websites")),
        field<&R::domainsWhitelist>("domainsWhitelist", required, uniqueIds("allowed websites")),
        field<&R::selectedCategories>("selectedCategories", defaulted),
        field<&R::blockAllWebsites>("blockAllWebsites", defaulted),
        field<&R::useCustomWebsiteShieldPage>("useCustomWebsiteShieldPage", defaulted),
        field<&R::customRedirectURL>("customRedirectURL", defaulted),
    };
    return rows;
  }
};

template <>
struct Table<BlockedApplicationsSettings::BlockedApp> {
  using R = BlockedApplicationsSettings::BlockedApp;
  static R blank() { return {Uuid(), {}, {}}; }
  static void setId(R& r, Uuid id) { r = R(id, std::move(r.name), std::move(r.desktopId)); }
  // The member desktopId is stored under the key "bundleIdentifier".
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        idField<R>(),
        field<&R::name>("name", required),
        field<&R::desktopId>("bundleIdentifier", required),
    };
    return rows;
  }
};

template <>
struct Table<BlockedApplicationsSettings> {
  using R = BlockedApplicationsSettings;
  static R blank() { return {}; }
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        field<&R::isEnabled>("isEnabled", required),
        field<&R::blockAtSystemLevel>("blockAtSystemLevel", defaulted),
        field<&R::blockedApps>("blockedApps", required, uniqueIds("blocked applications")),
    };
    return rows;
  }
};

template <>
struct Table<BreakSettings> {
  using R = BreakSettings;
  static R blank() { return {}; }
  static const std::vector<Field<R>>& fields() {
    // A length or interval of zero or less would start a break at once, again and again.
    static const std::vector<Field<R>> rows = {
        field<&R::isEnabled>("isEnabled", required),
        field<&R::mode>("mode", required),
        field<&R::intervalBetweenBreaksInSeconds>("intervalBetweenBreaksInSeconds", required,
                                                  withinChoices(kAllIntervalsBetweenBreaks, "time between breaks")),
        field<&R::breakDurationInSeconds>("breakDurationInSeconds", required,
                                          withinChoices(kAllBreakDurations, "break duration")),
        field<&R::numberOfRepetitionsNeeded>("numberOfRepetitionsNeeded", required),
        field<&R::customImagePath>("customImagePath", defaulted),
        field<&R::waitsDuringDoNotDisturb>("waitsDuringDoNotDisturb", defaulted),
        field<&R::waitsDuringFullScreen>("waitsDuringFullScreen", defaulted),
        field<&R::waitsDuringCalls>("waitsDuringCalls", defaulted),
    };
    return rows;
  }
};

template <>
struct Table<PostureMonitoringSettings> {
  using R = PostureMonitoringSettings;
  static R blank() { return {}; }
  // Only the reminder interval may be absent.
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        field<&R::isEnabled>("isEnabled", required),
        field<&R::mode>("mode", required),
        field<&R::reminderIntervalInSeconds>("reminderIntervalInSeconds", defaulted),
    };
    return rows;
  }
};

template <>
struct Table<CameraSettings> {
  using R = CameraSettings;
  static R blank() { return {}; }
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        field<&R::selectedCameraId>("selectedCameraId", required),
    };
    return rows;
  }
};

template <>
struct Table<CurfewSettings> {
  using R = CurfewSettings;
  static R blank() { return {}; }
  static const std::vector<Field<R>>& fields() {
    // All six keys are required inside the block, but the Settings table marks curfewSettings
    // itself as defaulted.
    static const std::vector<Field<R>> rows = {
        field<&R::isEnabled>("isEnabled", required),         field<&R::showReminder>("showReminder", required),
        field<&R::allowPostpone>("allowPostpone", required), field<&R::allowCancel>("allowCancel", required),
        field<&R::startTime>("startTime", required),         field<&R::endTime>("endTime", required),
    };
    return rows;
  }
};

template <>
struct Table<TimeTrackingSettings> {
  using R = TimeTrackingSettings;
  static R blank() { return {}; }
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        field<&R::enableWebsiteTracking>("enableWebsiteTracking", required),
        field<&R::enableApplicationTracking>("enableApplicationTracking", required),
        field<&R::enableScreenTimeTracking>("enableScreenTimeTracking", required),
    };
    return rows;
  }
};

template <>
struct Table<WebsiteAllowanceSettings::WebsiteAllowance> {
  using R = WebsiteAllowanceSettings::WebsiteAllowance;
  static R blank() { return {Uuid(), {}, 0}; }
  // Copies the allowance and moves the url into the record rebuilt under the new id.
  static void setId(R& r, Uuid id) { r = R(id, std::move(r.url), r.allowanceInSeconds); }
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        idField<R>(),
        field<&R::url>("url", required),
        field<&R::allowanceInSeconds>("allowanceInSeconds", required),
    };
    return rows;
  }
};

template <>
struct Table<WebsiteAllowanceSettings::AllowanceList> {
  using R = WebsiteAllowanceSettings::AllowanceList;
  static R blank() { return {Uuid(), {}, {}, 0}; }
  static void setId(R& r, Uuid id) { r = R(id, std::move(r.name), std::move(r.websites), r.allowanceInSeconds); }
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        idField<R>(),
        field<&R::name>("name", required),
        field<&R::websites>("websites", required),
        field<&R::allowanceInSeconds>("allowanceInSeconds", required),
    };
    return rows;
  }
};

template <>
struct Table<WebsiteAllowanceSettings> {
  using R = WebsiteAllowanceSettings;
  static R blank() { return {}; }
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        field<&R::isEnabled>("isEnabled", required),
        field<&R::allowances>("allowances", required, uniqueIds("website allowances")),
        field<&R::allowanceLists>("allowanceLists", required, uniqueIds("allowance lists")),
    };
    return rows;
  }
};

template <>
struct Table<ScheduleSettings> {
  using R = ScheduleSettings;
  // Starts from ScheduleSettings::defaults() instead of value-initialisation, the same base
  // DeepWorkSession::makeDefault uses.
  static R blank() { return ScheduleSettings::defaults(); }
  static const std::vector<Field<R>>& fields() {
    static const std::vector<Field<R>> rows = {
        field<&R::isEnabled>("isEnabled", required), field<&R::scheduledDays>("scheduledDays", required),
        field<&R::startHour>("startHour", required), field<&R::startMinute>("startMinute", required),
        field<&R::endHour>("endHour", required),     field<&R::endMinute>("endMinute", required),
    };
    return rows;
  }
};

template <>
struct Table<DeepWorkSession> {
  using R = DeepWorkSession;
  // Matches makeDefault apart from the nil id and the zero duration: the countdown panel is on,
  // and the schedule starts from its defaults. Both matter because showDynamicIsland and
  // scheduleSettings are defaulted keys.
  static R blank() {
    return {Uuid(), {}, 0, false, {}, /*showCountdownPanel=*/true, false, {}, {}, {}, ScheduleSettings::defaults(),
            false};
  }
  // Rebuilds the whole session through its constructor, moving the larger members, because the id
  // can only be given there.
  static void setId(R& s, Uuid id) {
    s = R(id, std::move(s.name), s.durationInSeconds, s.isRepeating, std::move(s.websiteBlockerSettings),
          s.showCountdownPanel, s.blockSystemMonitor, std::move(s.breakSettings), s.postureMonitoringSettings,
          std::move(s.blockedApplicationsSettings), std::move(s.scheduleSettings), s.shutdownComputerWhenFinished);
  }
  // What a session's mends are logged under.
  static std::string where(const R& s) { return "session \"" + s.name + "\"'s"; }
  static const std::vector<Field<R>>& fields() {
    // Three members are stored under other keys: showCountdownPanel as "showDynamicIsland",
    // blockSystemMonitor as "blockActivityMonitor" and shutdownComputerWhenFinished as
    // "shutdownMacWhenFinished".
    static const std::vector<Field<R>> rows = {
        idField<R>(),
        field<&R::name>("name", required),
        field<&R::durationInSeconds>("durationInSeconds", required),
        field<&R::isRepeating>("isRepeating", required),
        field<&R::websiteBlockerSettings>("websiteBlockerSettings", required),
        field<&R::showCountdownPanel>("showDynamicIsland", defaulted),
        field<&R::blockSystemMonitor>("blockActivityMonitor", defaulted),
        field<&R::breakSettings>("breakSettings", required),
        field<&R::postureMonitoringSettings>("postureMonitoringSettings", required),
        field<&R::blockedApplicationsSettings>("blockedApplicationsSettings", required),
        field<&R::scheduleSettings>("scheduleSettings", defaulted),
        field<&R::shutdownComputerWhenFinished>("shutdownMacWhenFinished", defaulted),
    };
    return rows;
  }
};

template <>
struct Table<Settings> {
  using R = Settings;
  // Unlike most tables, this one starts from a copy of Settings::defaults() instead of a
  // value-initialised record.
  static R blank() { return Settings::defaults(); }
  static const std::vector<Field<R>>& fields() {
    // The document's own lists and values are logged as "the …"; the allowances name themselves.
    static const std::vector<Field<R>> rows = {
        field<&R::deepWorkSessions>("deepWorkSessions", defaulted, uniqueIds("sessions")),
        field<&R::breakSettings>("breakSettings", required, {}, "the"),
        field<&R::websiteBlockerSettings>("websiteBlockerSettings", required, {}, "the"),
        field<&R::postureMonitoringSettings>("postureMonitoringSettings", required),
        field<&R::cameraSettings>("cameraSettings", required),
        field<&R::blockedApplicationsSettings>("blockedApplicationsSettings", required, {}, "the"),
        field<&R::curfewSettings>("curfewSettings", defaulted),
        field<&R::timeTrackingSettings>("timeTrackingSettings", defaulted),
        field<&R::websiteAllowanceSettings>("websiteAllowanceSettings", defaulted),
        field<&R::launchAtLogin>("launchAtLogin", defaulted),
        field<&R::autoRestartOnQuit>("autoRestartOnQuit", defaulted),
    };
    return rows;
  }
};

}  // namespace settings_table

namespace {

template <typename T>
std::string encode(const T& value) {
  // Writes straight into one string through JsonWriter, without building a json value tree.
  json_detail::JsonWriter w;
  settings_table::Value<T>::write(w, value);
  return w.take();
}

}  // namespace

// The KeyPath points at `keyPath`, which as a parameter stays alive for the whole read.
DeepWorkSession deepWorkSessionFromJson(const json& object, const std::string& keyPath) {
  return settings_table::readRecord<DeepWorkSession>(object, json_detail::KeyPath(keyPath));
}

// Encodes to text and parses it back as ordered_json, so the keys keep the writer's order, which
// is the order of the table rows.
ordered_json deepWorkSessionToJson(const DeepWorkSession& s) { return ordered_json::parse(encode(s)); }

Settings settingsFromJson(const json& document) {
  // With an empty KeyPath, a failure at the root names just its keys, such as
  // "breakSettings.mode".
  return settings_table::readRecord<Settings>(document, json_detail::KeyPath());
}

ordered_json settingsToJson(const Settings& s) { return ordered_json::parse(encode(s)); }

std::string encodeSettings(const Settings& settings) {
  // Invalid UTF-8 is replaced, so encoding never fails on odd texts (paths).
  return encode(settings);
}

Settings decodeSettings(std::string_view text) {
  // The SAX reader builds `document` and collects the blocked domains into blockList.domains as it
  // goes.
  json document;
  json_detail::BlockListReader blockList(document, text.size());
  // Deeper than the document ever goes: refused before those levels are built.
  json_detail::DepthBound<json_detail::BlockListReader> bounded(blockList, json_detail::kMaxSettingsDepth);
  // On Unusual, the whole text is parsed again by json_detail::parse, whose failures carry the
  // same empty path and texts as the two handlers below.
  try {
    json::sax_parse(text.begin(), text.end(), &bounded);
  } catch (const json_detail::BlockListReader::Unusual&) {
    return settingsFromJson(json_detail::parse(text));
  } catch (const json_detail::TooDeep& e) {
    throw DecodeError("", json_detail::tooDeepText(e.maxDepth));
  } catch (const json::exception& e) {
    throw DecodeError("", std::string("not valid JSON: ") + e.what());
  }
  // The tables read the document first. The domain list collected by the SAX reader then replaces
  // whatever the table read into domainsToBlock.
  Settings settings = settingsFromJson(document);
  settings.websiteBlockerSettings.domainsToBlock = std::move(blockList.domains);
  return settings;
}

std::string encodeWebsiteBlockerSettings(const WebsiteBlockerSettings& settings) { return encode(settings); }

WebsiteBlockerSettings decodeWebsiteBlockerSettings(std::string_view text) {
  // A plain full parse under the default depth limit, read from the root with an empty path.
  return settings_table::readRecord<WebsiteBlockerSettings>(json_detail::parse(text), json_detail::KeyPath());
}

std::vector<std::string> repairSettings(Settings& settings) {
  settings_table::Notes notes;
  // An empty prefix, because the tables' own `where` texts name the records in each note.
  settings_table::mendRecord(settings, "", notes);
  return notes;
}

}  // namespace norv::core
