#pragma once

// Codec of the settings file: strict reading (required and defaulted keys, null
// as absent, wrong JSON types fail the whole document), compact writing.

#include "core/domain/DecodeError.h"
#include "core/domain/Settings.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace norv::core {

// Compact JSON text of the document.
std::string encodeSettings(const Settings& settings);
// Throws DecodeError (invalid JSON text included).
Settings decodeSettings(std::string_view text);

// The same at the JSON value level; keys in the order the tables list them.
nlohmann::ordered_json settingsToJson(const Settings& settings);
Settings settingsFromJson(const nlohmann::json& document);

// The website blocking record alone, as the document writes it (the websites pane's draft).
std::string encodeWebsiteBlockerSettings(const WebsiteBlockerSettings& settings);
// Throws DecodeError (invalid JSON text included).
WebsiteBlockerSettings decodeWebsiteBlockerSettings(std::string_view text);

nlohmann::ordered_json deepWorkSessionToJson(const DeepWorkSession& session);
// `keyPath` prefixes the key path of a failure.
DeepWorkSession deepWorkSessionFromJson(const nlohmann::json& object, const std::string& keyPath = {});

}  // namespace norv::core
