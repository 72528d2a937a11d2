#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace norv::ipc {

// The one-way notices the app sends to the daemon, in their wire order.
enum class XPCMessageKind {
  trafficMonitoringSettingsDidUpdate,
  deepWorkSessionHasStarted,
  deepWorkSessionHasStopped,
  deepWorkSessionBreakHasStarted,
  applicationBlockingSettingsDidUpdate,
  shutdownSystem,
};

struct XPCMessage {
  XPCMessageKind kind = XPCMessageKind::trafficMonitoringSettingsDidUpdate;
  // Only for deepWorkSessionHasStarted: the session id, canonical upper-case form.
  std::string sessionId;

  static XPCMessage trafficMonitoringSettingsDidUpdate() {
    return {XPCMessageKind::trafficMonitoringSettingsDidUpdate, {}};
  }
  // Throws std::invalid_argument unless `sessionId` is a hyphenated UUID (either case).
  static XPCMessage deepWorkSessionHasStarted(std::string_view sessionId);
  static XPCMessage deepWorkSessionHasStopped() { return {XPCMessageKind::deepWorkSessionHasStopped, {}}; }
  static XPCMessage deepWorkSessionBreakHasStarted() { return {XPCMessageKind::deepWorkSessionBreakHasStarted, {}}; }
  static XPCMessage applicationBlockingSettingsDidUpdate() {
    return {XPCMessageKind::applicationBlockingSettingsDidUpdate, {}};
  }
  static XPCMessage shutdownSystem() { return {XPCMessageKind::shutdownSystem, {}}; }
};

// The case name as it appears on the wire, e.g. "shutdownSystem".
std::string_view caseName(XPCMessageKind kind);

class XPCMessageDecodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Compact JSON text: {"shutdownSystem":{}}, {"deepWorkSessionHasStarted":{"sessionId":"<UUID>"}}.
std::string encodeXPCMessage(const XPCMessage& message);

// Decodes the UTF-8 JSON text of one message. Members other than the six case
// names are ignored; exactly one case name must be present and hold an object.
// Throws XPCMessageDecodingError.
XPCMessage decodeXPCMessage(std::string_view text);

}  // namespace norv::ipc
