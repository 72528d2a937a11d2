#pragma once

// The settings decode's reader of the global block list, as a parse callback (see
// decodeSettings).

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/domain/BlockingSettings.h"
#include "core/domain/DecodeError.h"
#include "core/domain/JsonReader.h"

namespace norv::core::json_detail {

// The global block list is read entry by entry while the text is parsed, each entry's
// JSON dropped at once: 160,000 sites otherwise made a tree of some 100 MB first, in
// fresh memory at launch. An entry that does not read stops this, and the plain decode
// then names what fails.
class BlockListReader {
 public:
  using ReadDomain = WebsiteBlockerSettings::Domain (*)(const nlohmann::json&, const KeyPath&);
  struct Unusual {};

  explicit BlockListReader(ReadDomain readDomain) : readDomain_(readDomain) {}

  bool operator()(int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::key) {
      keys_.resize(std::size_t(depth) + 1);
      keys_[std::size_t(depth)] = parsed.get_ref<const std::string&>();
    } else if (event == Event::object_start || event == Event::array_start) {
      arrays_.resize(std::size_t(depth) + 1);
      arrays_[std::size_t(depth)] = event == Event::array_start;
      // A later list of the same key replaces the earlier one, as in the tree.
      if (depth == 2 && inBlockList()) domains.clear();
    } else if (depth == 3 && inBlockList()) {
      if (event != Event::object_end) throw Unusual{};
      try {
        domains.push_back(readDomain_(parsed, KeyPath(list_, domains.size())));
      } catch (const DecodeError&) {
        throw Unusual{};
      }
      return false;
    }
    return true;
  }

  std::vector<WebsiteBlockerSettings::Domain> domains;

 private:
  // Within the root's "websiteBlockerSettings" object, in its "domainsToBlock" array.
  bool inBlockList() const {
    return arrays_.size() > 2 && !arrays_[0] && !arrays_[1] && arrays_[2] && keys_.size() > 2 &&
           keys_[1] == "websiteBlockerSettings" && keys_[2] == "domainsToBlock";
  }

  ReadDomain readDomain_;
  std::vector<std::string> keys_;
  std::vector<bool> arrays_;
  KeyPath root_;
  KeyPath settings_{root_, "websiteBlockerSettings"};
  KeyPath list_{settings_, "domainsToBlock"};
};

}  // namespace norv::core::json_detail
