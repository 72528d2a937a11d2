#pragma once

// The settings decode's reader of the global block list, as the parser's event handler
// (see decodeSettings).

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/domain/BlockingSettings.h"
#include "core/utils/Uuid.h"

namespace norv::core::json_detail {

// Builds the document as nlohmann's own parser does, except the global block list: its
// entries become domains straight from the parser's events, with no JSON value made for
// them (160,000 sites otherwise cost a tree of some 100 MB, or an object per entry, in
// fresh memory at launch). The document keeps an empty "domainsToBlock". An entry that is
// not exactly {"id": a UUID, "value": a string} stops this (`Unusual`), and the plain
// decode then reads or names what fails.
class BlockListReader {
 public:
  using json = nlohmann::json;
  using Domain = WebsiteBlockerSettings::Domain;
  struct Unusual {};

  // `textSize`: the document's length, which bounds how many entries the list can hold.
  BlockListReader(json& document, std::size_t textSize)
      : dom_(document, /*allow_exceptions=*/true), textSize_(textSize) {}

  std::vector<Domain> domains;

  bool null() { return inListItem() ? unusual() : dom_.null(); }
  bool boolean(bool value) { return inListItem() ? unusual() : dom_.boolean(value); }
  bool number_integer(json::number_integer_t value) { return inListItem() ? unusual() : dom_.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return inListItem() ? unusual() : dom_.number_unsigned(value); }
  bool number_float(json::number_float_t value, const std::string& text) {
    return inListItem() ? unusual() : dom_.number_float(value, text);
  }
  bool binary(json::binary_t& value) { return inListItem() ? unusual() : dom_.binary(value); }

  bool string(std::string& value) {
    if (atListLevel()) return unusual();
    if (!inEntry()) return dom_.string(value);
    if (key_ == Key::id) {
      id_ = Uuid::fromString(value);
      if (!id_) unusual();
    } else if (key_ == Key::value) {
      value_ = std::move(value);
    } else {
      unusual();
    }
    key_ = Key::none;
    return true;
  }

  bool key(std::string& name) {
    if (inEntry()) {
      key_ = name == "id" ? Key::id : name == "value" ? Key::value : Key::none;
      if (key_ == Key::none) unusual();
      return true;
    }
    if (levels_.size() <= 2) levels_.back().key = name;
    return dom_.key(name);
  }

  bool start_object(std::size_t size) {
    if (atListLevel()) {
      entry_ = true;
      id_.reset();
      value_.reset();
      return true;
    }
    if (inEntry()) return unusual();
    levels_.push_back({false, {}});
    return dom_.start_object(size);
  }

  bool end_object() {
    if (inEntry()) {
      entry_ = false;
      if (!id_ || !value_) return unusual();
      domains.emplace_back(*id_, std::move(*value_));
      return true;
    }
    levels_.pop_back();
    return dom_.end_object();
  }

  bool start_array(std::size_t size) {
    if (inListItem()) return unusual();
    const bool blockList = levels_.size() == 2 && !levels_[0].array && !levels_[1].array &&
                           levels_[0].key == "websiteBlockerSettings" && levels_[1].key == "domainsToBlock";
    levels_.push_back({true, {}});
    if (blockList) {
      // A later list of the same key replaces the earlier one, as in the tree.
      listDepth_ = levels_.size();
      domains.clear();
      // Room for as many entries as the text can hold ({"id":"…","value":""} takes 52 bytes), so
      // a long list is never moved while it grows; what is left over is given back at its end.
      domains.reserve(std::min<std::size_t>(textSize_ / kShortestEntry, kMostEntriesReserved));
    }
    return dom_.start_array(size);
  }

  bool end_array() {
    if (inList() && levels_.size() == listDepth_) {
      listDepth_ = 0;
      if (domains.capacity() > 2 * domains.size() + 64) domains.shrink_to_fit();
    }
    levels_.pop_back();
    return dom_.end_array();
  }

  template <typename Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return dom_.parse_error(position, token, error);
  }

 private:
  enum class Key { none, id, value };
  struct Level {
    bool array = false;
    std::string key;  // the last key read, kept for the two outer levels only
  };

  bool inList() const { return listDepth_ != 0; }
  bool inEntry() const { return entry_; }
  // Directly in the block list, between its entries.
  bool atListLevel() const { return inList() && !entry_ && levels_.size() == listDepth_; }
  // In an entry or directly in the list: anything but an entry's own strings is unusual there.
  bool inListItem() const { return entry_ || atListLevel(); }
  [[noreturn]] bool unusual() { throw Unusual{}; }

  static constexpr std::size_t kShortestEntry = 52;
  static constexpr std::size_t kMostEntriesReserved = 1 << 20;

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  const std::size_t textSize_;
  std::vector<Level> levels_;
  std::size_t listDepth_ = 0;  // the block list's depth while the parser is in it
  bool entry_ = false;
  Key key_ = Key::none;
  std::optional<Uuid> id_;
  std::optional<std::string> value_;
};

}  // namespace norv::core::json_detail
