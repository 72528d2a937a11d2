/*
 * Declares the pf-based implementation of IPacketFilter and the file and tool locations it uses.
 * The public make* methods are const and return the anchor text as a string, so callers can get
 * that text without going through the three rule-set calls.
 */
#pragma once

#include <map>

#include "platform/CommandRunner.h"
#include "platform/Log.h"
#include "platform/PacketFilter.h"

namespace norv::platform::macos {

// The defaults are the system locations. The constructor takes a replacement set, and every path
// the class builds comes from these fields.
struct PacketFilterPaths {
  std::filesystem::path etcPfAnchors = "/etc/pf.anchors";
  std::filesystem::path pfConf = "/etc/pf.conf";
  std::filesystem::path pfConfBackup = "/etc/pf.conf.norv.bak";
  std::filesystem::path pfctl = "/sbin/pfctl";
};

// The pf form: one anchor file of our own, referenced from pf.conf by lines we
// add once, loaded by reloading the whole pf configuration with pfctl.
class PacketFilterBlocker final : public IPacketFilter {
 public:
  PacketFilterBlocker(std::string anchorName, ICommandRunner& runner, LogSink log, PacketFilterPaths paths = {});

  void blockDomains(const std::vector<std::string>& domains,
                    const std::vector<std::string>& dnsOverHttpsServers) override;
  void blockAllExcept(const std::vector<std::string>& whitelist) override;
  void clear() override;

  // For example, an anchor named x gives /etc/pf.anchors/x with the default paths.
  std::filesystem::path anchorPath() const { return paths_.etcPfAnchors / anchorName_; }

  // The anchor texts.
  std::string makeAnchorHeader(const std::vector<std::pair<std::string, std::vector<std::string>>>& tables) const;
  std::string makeBlockListRules(const std::vector<std::string>& domains,
                                 const std::vector<std::string>& dnsOverHttpsServers) const;
  std::string makeBlockAllRules(const std::vector<std::string>& whitelist) const;
  std::string makeClearedRules() const;

 private:
  void ensureAnchorReference();
  void backupPFConf(const std::string& text);
  void appendAnchorReference(std::string text);
  void writeAnchor(const std::string& text);
  void reload();
  void flushStates();
  CommandResult runPfctl(const std::vector<std::string>& arguments);

  std::string anchorName_;
  // This is a reference and is not owned, so the runner passed in must outlive the blocker.
  ICommandRunner& runner_;
  LogSink log_;
  PacketFilterPaths paths_;
};

}  // namespace norv::platform::macos
