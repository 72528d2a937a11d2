#pragma once

// JSON of the allowance usage records kept in the shared defaults.
// "lastResetDate" is a number: seconds, with fraction, since 2001-01-01T00:00:00Z.

#include "core/domain/DecodeError.h"
#include "core/domain/WebsiteUsage.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace norv::core {

double secondsSinceReferenceDate(Date date);
Date dateFromSecondsSinceReferenceDate(double seconds);

nlohmann::ordered_json websiteAllowanceToJson(const WebsiteAllowance& record);
WebsiteAllowance websiteAllowanceFromJson(const nlohmann::json& object, const std::string& keyPath = {});

nlohmann::ordered_json websiteAllowancesListToJson(const WebsiteAllowancesList& record);
WebsiteAllowancesList websiteAllowancesListFromJson(const nlohmann::json& object, const std::string& keyPath = {});

}  // namespace norv::core
