#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace norv::ports {

// PFError: a tool that exited non-zero, or a file that could not be read or written.
class PacketFilterError : public std::runtime_error {
 public:
  enum class Kind { commandFailed, fileIO };
  // "Command failed (<code>): <cmd>\n<stderr>"
  static PacketFilterError commandFailed(const std::string& cmd, int code, const std::string& stderrText) {
    return PacketFilterError(Kind::commandFailed,
                             "Command failed (" + std::to_string(code) + "): " + cmd + "\n" + stderrText, code);
  }
  // "File I/O error: <message>"
  static PacketFilterError fileIO(const std::string& message) {
    return PacketFilterError(Kind::fileIO, "File I/O error: " + message, 0);
  }
  Kind kind() const { return kind_; }
  int code() const { return code_; }

 private:
  PacketFilterError(Kind kind, const std::string& text, int code)
      : std::runtime_error(text), kind_(kind), code_(code) {}
  Kind kind_;
  int code_;
};

// The daemon's own packet-filter rules. Three rule sets: a block list, block
// everything except a whitelist, and nothing. Every call replaces the whole set.
// Failures throw (PacketFilterError or std::system_error).
class IPacketFilter {
 public:
  virtual ~IPacketFilter() = default;
  // Blocks traffic to and from these host names, plus QUIC, and HTTPS to the
  // DNS-over-HTTPS servers (addresses) that would answer around the hosts block.
  virtual void blockDomains(const std::vector<std::string>& domains,
                            const std::vector<std::string>& dnsOverHttpsServers) = 0;
  // Blocks all outgoing traffic except to these names, loopback, DNS and DHCP.
  virtual void blockAllExcept(const std::vector<std::string>& whitelist) = 0;
  virtual void clear() = 0;
  // Looks the names up now, for a filter that cannot resolve names itself;
  // the next blockDomains/blockAllExcept uses these addresses. Called while the
  // hosts file does not block the names. The default does nothing.
  virtual void resolveNames(const std::vector<std::string>& /*names*/) {}
};

}  // namespace norv::ports
