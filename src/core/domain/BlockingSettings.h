#pragma once

#include "core/utils/Uuid.h"

#include <string>
#include <vector>

namespace norv::core {

// Which websites to block and how; once in the document and once per session.
struct WebsiteBlockerSettings {
  // One entry of the blocked or whitelisted list, exactly as the user typed it.
  class Domain {
   public:
    Domain(Uuid id, std::string typed) : value(std::move(typed)), id_(id) {}
    const Uuid& id() const { return id_; }
    std::string value;

   private:
    Uuid id_;
  };

  bool isEnabled = false;
  bool blockAtSystemLevel = false;
  std::vector<Domain> domainsToBlock;
  std::vector<Domain> domainsWhitelist;
  std::vector<std::string> selectedCategories;
  bool blockAllWebsites = false;
  bool useCustomWebsiteShieldPage = false;
  std::string customRedirectURL;

  static const WebsiteBlockerSettings& defaults();
};

// The applications to block; once in the document and once per session.
struct BlockedApplicationsSettings {
  class BlockedApp {
   public:
    BlockedApp(Uuid id, std::string appName, std::string appDesktopId)
        : name(std::move(appName)), desktopId(std::move(appDesktopId)), id_(id) {}
    const Uuid& id() const { return id_; }
    std::string name;
    std::string desktopId;

   private:
    Uuid id_;
  };

  bool isEnabled = false;
  bool blockAtSystemLevel = false;
  std::vector<BlockedApp> blockedApps;

  static const BlockedApplicationsSettings& defaults();
};

// A ready-made list of websites; its identity is its name. Never stored: only
// the names appear, in `selectedCategories`.
class WebsiteCategory {
 public:
  WebsiteCategory(std::string name, std::vector<std::string> websites)
      : name_(std::move(name)), websites_(std::move(websites)) {}
  const std::string& name() const { return name_; }
  const std::vector<std::string>& websites() const { return websites_; }
  bool isEnabled = false;

 private:
  std::string name_;
  std::vector<std::string> websites_;
};

struct PredefinedCategories {
  // The fixed table of ten categories of thirty entries each.
  static const std::vector<WebsiteCategory>& categories();

  // The websites of the chosen categories in table order, each category once.
  // Names are compared exactly; unknown names choose nothing.
  static std::vector<std::string> websitesOf(const std::vector<std::string>& selectedCategories);

  // The values of `domainsToBlock` followed by the websites of the chosen categories.
  static std::vector<std::string> entriesToBlock(const WebsiteBlockerSettings& settings);
};

}  // namespace norv::core
