// The settings decode reads the global block list from the parser's events (BlockListReader)
// and everything else from a tree. It must agree with reading the whole document as a tree:
// the same entries and the same rest of the document, or a fall back to the tree; and the
// decoded settings, or the error, must be the same either way. Both refuse text nested past
// the settings' bound as it is met.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/domain/BlockListReader.h"
#include "core/domain/JsonDepth.h"
#include "core/domain/SettingsCodec.h"
#include "tests/fuzz/FuzzCheck.h"

using nlohmann::json;
using norv::core::DecodeError;
using norv::core::Settings;
using norv::core::Uuid;
using norv::core::json_detail::BlockListReader;
using norv::core::json_detail::DepthBound;
using norv::core::json_detail::kMaxSettingsDepth;
using norv::core::json_detail::parseWithin;
using norv::core::json_detail::TooDeep;

namespace {

enum class Outcome { read, unusual, invalid };

Outcome readEvents(std::string_view text, json& document, std::vector<BlockListReader::Domain>& domains) {
  BlockListReader reader(document, text.size());
  DepthBound<BlockListReader> bounded(reader, kMaxSettingsDepth);
  try {
    json::sax_parse(text.begin(), text.end(), &bounded);
  } catch (const BlockListReader::Unusual&) {
    return Outcome::unusual;
  } catch (const json::exception&) {
    return Outcome::invalid;
  } catch (const TooDeep&) {
    return Outcome::invalid;
  }
  domains = std::move(reader.domains);
  return Outcome::read;
}

// The global block list in the tree, where the reader looks for it.
json* treeBlockList(json& tree) {
  if (!tree.is_object()) return nullptr;
  const auto settings = tree.find("websiteBlockerSettings");
  if (settings == tree.end() || !settings->is_object()) return nullptr;
  const auto list = settings->find("domainsToBlock");
  if (list == settings->end() || !list->is_array()) return nullptr;
  return &*list;
}

bool sameEntries(const std::vector<BlockListReader::Domain>& a, const std::vector<BlockListReader::Domain>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].id() != b[i].id() || a[i].value != b[i].value) return false;
  return true;
}

std::string describe(const std::optional<Settings>& settings, const std::string& error) {
  return settings ? norv::core::encodeSettings(*settings) : "error: " + error;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  json tree = parseWithin(text, kMaxSettingsDepth).value_or(json(json::value_t::discarded));

  json document;
  std::vector<BlockListReader::Domain> domains;
  const Outcome outcome = readEvents(text, document, domains);
  if (outcome == Outcome::invalid) NORV_FUZZ_EXPECT(tree.is_discarded(), "the events refused a document the tree read");
  if (outcome == Outcome::read) {
    NORV_FUZZ_EXPECT(!tree.is_discarded(), "the events read a document the tree refused");
    json expected = tree;
    if (json* list = treeBlockList(tree)) {
      std::vector<BlockListReader::Domain> entries;
      for (const auto& entry : *list) {
        NORV_FUZZ_EXPECT(entry.is_object() && entry.size() == 2, "the events took an unusual entry: " + entry.dump());
        const auto id = Uuid::fromString(entry.at("id").get<std::string>());
        NORV_FUZZ_EXPECT(id.has_value(), "the events took an entry whose id is no UUID: " + entry.dump());
        entries.emplace_back(*id, entry.at("value").get<std::string>());
      }
      NORV_FUZZ_EXPECT(sameEntries(entries, domains),
                       "the events read other entries than the tree holds: " + list->dump());
      *treeBlockList(expected) = json::array();
    }
    NORV_FUZZ_EXPECT(document == expected,
                     "the rest of the document differs:\n" + document.dump() + "\n" + expected.dump());
  }

  // The decode as the daemon and the app call it, against the tree alone.
  std::optional<Settings> decoded;
  std::string decodeError;
  try {
    decoded = norv::core::decodeSettings(text);
  } catch (const DecodeError& error) {
    decodeError = error.what();
  }
  std::optional<Settings> fromTree;
  std::string treeError;
  try {
    if (tree.is_discarded()) throw DecodeError("", "not valid JSON");
    fromTree = norv::core::settingsFromJson(tree);
  } catch (const DecodeError& error) {
    treeError = error.what();
  }
  NORV_FUZZ_EXPECT(decoded.has_value() == fromTree.has_value(),
                   "decode: " + describe(decoded, decodeError) + "\ntree: " + describe(fromTree, treeError));
  if (decoded) {
    NORV_FUZZ_EXPECT(norv::core::encodeSettings(*decoded) == norv::core::encodeSettings(*fromTree),
                     "decode: " + describe(decoded, decodeError) + "\ntree: " + describe(fromTree, treeError));
  } else if (!tree.is_discarded()) {
    NORV_FUZZ_EXPECT(decodeError == treeError, "decode: " + decodeError + "\ntree: " + treeError);
  }
  return 0;
}
