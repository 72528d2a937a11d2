/*
 * Maps each DaemonLinkMessageKind to its wire name through the kCases table and turns messages
 * into and out of JSON objects with a single case-name key. Encoding and decoding both pass the
 * session id of deepWorkSessionHasStarted through canonicalUuid, so the id is held and sent in
 * core::Uuid's string form whatever case the sender used. Every other kind carries an empty
 * object.
 */
#include "daemonlink/DaemonLinkMessage.h"

#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/domain/JsonDepth.h"
#include "core/utils/Uuid.h"

namespace norv::daemonlink {
namespace {

// caseName and decodeDaemonLinkMessage both search this table in order, so each enum value needs
// an entry here: without one it encodes under an empty key and can never be decoded.
constexpr std::array<std::pair<DaemonLinkMessageKind, std::string_view>, 6> kCases{{
    {DaemonLinkMessageKind::trafficMonitoringSettingsDidUpdate, "trafficMonitoringSettingsDidUpdate"},
    {DaemonLinkMessageKind::deepWorkSessionHasStarted, "deepWorkSessionHasStarted"},
    {DaemonLinkMessageKind::deepWorkSessionHasStopped, "deepWorkSessionHasStopped"},
    {DaemonLinkMessageKind::deepWorkSessionBreakHasStarted, "deepWorkSessionBreakHasStarted"},
    {DaemonLinkMessageKind::applicationBlockingSettingsDidUpdate, "applicationBlockingSettingsDidUpdate"},
    {DaemonLinkMessageKind::shutdownSystem, "shutdownSystem"},
}};

constexpr std::string_view kSessionIdKey = "sessionId";

// 8-4-4-4-12 hexadecimal digits, either case; returned upper-case.
std::optional<std::string> canonicalUuid(std::string_view text) {
  const auto id = core::Uuid::fromString(text);
  if (!id) return std::nullopt;
  return id->toString();
}

}  // namespace

DaemonLinkMessage DaemonLinkMessage::deepWorkSessionHasStarted(std::string_view sessionId) {
  auto id = canonicalUuid(sessionId);
  // Checking here makes a bad id fail when the message is built, not later in
  // encodeDaemonLinkMessage.
  if (!id) throw std::invalid_argument("session id is not a UUID");
  return {DaemonLinkMessageKind::deepWorkSessionHasStarted, *id};
}

std::string_view caseName(DaemonLinkMessageKind kind) {
  for (const auto& [k, name] : kCases)
    if (k == kind) return name;
  return {};
}

std::string encodeDaemonLinkMessage(const DaemonLinkMessage& message) {
  nlohmann::json payload = nlohmann::json::object();
  // The id is normalized again because a DaemonLinkMessage can be filled in directly, without the
  // factory.
  if (message.kind == DaemonLinkMessageKind::deepWorkSessionHasStarted) {
    auto id = canonicalUuid(message.sessionId);
    if (!id) throw std::invalid_argument("session id is not a UUID");
    payload[std::string(kSessionIdKey)] = *id;
  }
  nlohmann::json root = nlohmann::json::object();
  root[std::string(caseName(message.kind))] = std::move(payload);
  return root.dump();
}

DaemonLinkMessage decodeDaemonLinkMessage(std::string_view text) {
  nlohmann::json root;
  try {
    root = core::json_detail::parseBounded(text, core::json_detail::kMaxSmallDocumentDepth);
  } catch (const nlohmann::json::exception& e) {
    throw DaemonLinkMessageDecodingError(std::string("The given data was not valid JSON: ") + e.what());
  } catch (const core::json_detail::TooDeep& e) {
    throw DaemonLinkMessageDecodingError("The given data was " + core::json_detail::tooDeepText(e.maxDepth) + ".");
  }
  if (!root.is_object()) throw DaemonLinkMessageDecodingError("Expected to decode a dictionary.");

  const std::pair<DaemonLinkMessageKind, std::string_view>* found = nullptr;
  // Every case name present is counted, so {"shutdownSystem":{},"deepWorkSessionHasStopped":{}}
  // gives 2 and is refused, as is an object holding only unknown keys, which gives 0.
  int count = 0;
  for (const auto& entry : kCases) {
    if (root.contains(std::string(entry.second))) {
      found = &entry;
      ++count;
    }
  }
  if (count != 1) throw DaemonLinkMessageDecodingError("Invalid number of keys found, expected one.");

  const auto& payload = root.at(std::string(found->second));
  if (!payload.is_object())
    throw DaemonLinkMessageDecodingError("Expected to decode a dictionary for \"" + std::string(found->second) + "\".");

  DaemonLinkMessage message{found->first, {}};
  if (found->first == DaemonLinkMessageKind::deepWorkSessionHasStarted) {
    auto it = payload.find(std::string(kSessionIdKey));
    // A missing key and an explicit null give the same error; a present value of any other
    // non-string type gets its own message.
    if (it == payload.end() || it->is_null())
      throw DaemonLinkMessageDecodingError("No value associated with key \"sessionId\".");
    if (!it->is_string()) throw DaemonLinkMessageDecodingError("Expected a string for \"sessionId\".");
    auto id = canonicalUuid(it->get_ref<const std::string&>());
    if (!id) throw DaemonLinkMessageDecodingError("Attempted to decode UUID from invalid UUID string.");
    message.sessionId = *id;
  }
  return message;
}

}  // namespace norv::daemonlink
