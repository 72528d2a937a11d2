#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace norv::daemonlink {

// The one-way notices the app sends to the daemon, in their wire order.
enum class DaemonLinkMessageKind {
  trafficMonitoringSettingsDidUpdate,
  deepWorkSessionHasStarted,
  deepWorkSessionHasStopped,
  deepWorkSessionBreakHasStarted,
  applicationBlockingSettingsDidUpdate,
  shutdownSystem,
};

struct DaemonLinkMessage {
  DaemonLinkMessageKind kind = DaemonLinkMessageKind::trafficMonitoringSettingsDidUpdate;
  // Only for deepWorkSessionHasStarted: the session id, canonical upper-case form.
  std::string sessionId;

  static DaemonLinkMessage trafficMonitoringSettingsDidUpdate() {
    return {DaemonLinkMessageKind::trafficMonitoringSettingsDidUpdate, {}};
  }
  // Throws std::invalid_argument unless `sessionId` is a hyphenated UUID (either case).
  static DaemonLinkMessage deepWorkSessionHasStarted(std::string_view sessionId);
  static DaemonLinkMessage deepWorkSessionHasStopped() {
    return {DaemonLinkMessageKind::deepWorkSessionHasStopped, {}};
  }
  static DaemonLinkMessage deepWorkSessionBreakHasStarted() {
    return {DaemonLinkMessageKind::deepWorkSessionBreakHasStarted, {}};
  }
  static DaemonLinkMessage applicationBlockingSettingsDidUpdate() {
    return {DaemonLinkMessageKind::applicationBlockingSettingsDidUpdate, {}};
  }
  static DaemonLinkMessage shutdownSystem() { return {DaemonLinkMessageKind::shutdownSystem, {}}; }
};

// The case name as it appears on the wire, e.g. "shutdownSystem".
std::string_view caseName(DaemonLinkMessageKind kind);

class DaemonLinkMessageDecodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Compact JSON text: {"shutdownSystem":{}}, {"deepWorkSessionHasStarted":{"sessionId":"<UUID>"}}.
std::string encodeDaemonLinkMessage(const DaemonLinkMessage& message);

// Decodes the UTF-8 JSON text of one message. Members other than the six case
// names are ignored; exactly one case name must be present and hold an object.
// Throws DaemonLinkMessageDecodingError.
DaemonLinkMessage decodeDaemonLinkMessage(std::string_view text);

}  // namespace norv::daemonlink
