#pragma once

#include "core/domain/Enumerations.h"
#include "core/domain/TimeOfDay.h"
#include "core/utils/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace norv::core {

struct BreakSettings {
  bool isEnabled = false;
  BreakMode mode = BreakMode::normal;
  std::int64_t intervalBetweenBreaksInSeconds = 7200;
  std::int64_t breakDurationInSeconds = 1200;
  std::int64_t numberOfRepetitionsNeeded = 50;
  // The only optional field of the settings file: left out when it has no value.
  std::optional<std::string> customImagePath;
  // A break due while the user is busy waits until they are not (up to a limit): while Do Not
  // Disturb is on, a full-screen window has the focus, another program uses the camera or microphone.
  bool waitsDuringDoNotDisturb = true;
  bool waitsDuringFullScreen = true;
  bool waitsDuringCalls = true;

  static const BreakSettings& defaults();
};

struct PostureMonitoringSettings {
  bool isEnabled = false;
  PostureMonitoringMode mode = PostureMonitoringMode::simple;
  std::int64_t reminderIntervalInSeconds = 1800;

  static const PostureMonitoringSettings& defaults();
  friend bool operator==(const PostureMonitoringSettings&, const PostureMonitoringSettings&) = default;
};

struct CameraSettings {
  // Empty, or the id of no connected device: the system's default camera.
  std::string selectedCameraId;
};

struct CurfewSettings {
  bool isEnabled = false;
  bool showReminder = true;
  bool allowPostpone = false;
  bool allowCancel = false;
  TimeOfDay startTime{22, 0, 0};
  TimeOfDay endTime{6, 0, 0};

  static const CurfewSettings& defaults();
};

// Stored switches only; no feature reads them.
struct TimeTrackingSettings {
  bool enableWebsiteTracking = false;
  bool enableApplicationTracking = false;
  bool enableScreenTimeTracking = false;
};

struct WebsiteAllowanceSettings {
  // The daily budget of one website.
  class WebsiteAllowance {
   public:
    WebsiteAllowance(Uuid id, std::string address, std::int64_t seconds)
        : url(std::move(address)), allowanceInSeconds(seconds), id_(id) {}
    const Uuid& id() const { return id_; }
    std::int64_t allowanceInMinutes() const { return allowanceInSeconds / 60; }
    std::string url;
    std::int64_t allowanceInSeconds = 0;

   private:
    Uuid id_;
  };

  // A named list of websites that share one daily budget.
  class AllowanceList {
   public:
    AllowanceList(Uuid id, std::string listName, std::vector<std::string> sites, std::int64_t seconds)
        : name(std::move(listName)), websites(std::move(sites)), allowanceInSeconds(seconds), id_(id) {}
    const Uuid& id() const { return id_; }
    std::int64_t allowanceInMinutes() const { return allowanceInSeconds / 60; }
    std::string name;
    std::vector<std::string> websites;
    std::int64_t allowanceInSeconds = 0;

   private:
    Uuid id_;
  };

  bool isEnabled = false;
  std::vector<WebsiteAllowance> allowances;
  std::vector<AllowanceList> allowanceLists;

  static const WebsiteAllowanceSettings& defaults();
};

}  // namespace norv::core
