/*
 * Applies blocking through macOS's pf firewall by writing one anchor file and making sure pf.conf
 * loads it. Both blocking calls run ensureAnchorReference, then writeAnchor with fresh rules, then
 * reload; clear writes a comment-only anchor, reloads and flushes connection states without
 * touching pf.conf. pf.conf is rewritten only when its anchor or load line is missing, after a
 * backup of its old text. Every pfctl run goes through runPfctl, which throws PacketFilterError on
 * a non-zero exit, so the first failing step ends the call.
 */
#include "platform/macos/PacketFilterBlocker.h"

#include <fstream>
#include <iterator>

#include "core/fs/AtomicFile.h"
#include "core/utils/Strings.h"

namespace norv::platform::macos {
namespace {

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

PacketFilterBlocker::PacketFilterBlocker(std::string anchorName, ICommandRunner& runner, LogSink log,
                                         PacketFilterPaths paths)
    : anchorName_(std::move(anchorName)), runner_(runner), log_(std::move(log)), paths_(std::move(paths)) {}

std::string PacketFilterBlocker::makeAnchorHeader(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& tables) const {
  // Example: table blocked with entries a.com and b.com gives table <blocked> persist { a.com,
  // b.com }. persist keeps a table even when empty; drop discards packets without a reply; lo0
  // traffic is never filtered.
  std::string text = "# " + anchorName_ + " (managed)\n";
  text += "set block-policy drop\n";
  text += "set skip on lo0\n";
  for (const auto& [name, entries] : tables)
    text += "table <" + name + "> persist { " + core::join(entries, ", ") + " }\n";
  text += "\n";
  return text;
}

std::string PacketFilterBlocker::makeBlockListRules(const std::vector<std::string>& domains,
                                                    const std::vector<std::string>& dnsOverHttpsServers) const {
  std::string text = makeAnchorHeader({{"blocked", domains}, {"dns_servers", dnsOverHttpsServers}});
  // quick rules stop evaluation at their match; UDP to ports 443 and 80 is dropped for every host,
  // not only the listed servers.
  text +=
      "# Block QUIC/HTTP3 to prevent DNS-over-HTTPS bypass\n"
      "block drop quick proto udp to any port 443\n"
      "block drop quick proto udp to any port 80\n"
      "\n"
      "# Block DNS-over-HTTPS to common providers\n"
      "block drop quick proto tcp to <dns_servers> port 443\n"
      "block drop quick proto udp to <dns_servers> port 443\n"
      "\n"
      "# Block main targets\n"
      "block out quick to <blocked>\n"
      "block in  quick from <blocked>\n";
  return text;
}

std::string PacketFilterBlocker::makeBlockAllRules(const std::vector<std::string>& whitelist) const {
  std::string text = makeAnchorHeader({{"allow_out", whitelist}});
  // The quick pass rules win over the earlier non-quick block out all; outbound traffic matching
  // none of them falls back to the block. Ports 67 and 547 are the DHCP and DHCPv6 server ports,
  // and inbound traffic is not blocked here.
  text +=
      "block out all\n"
      // Without name lookups no whitelisted name could be reached once caches expire.
      "pass out quick proto { tcp, udp } to any port 53\n"
      "pass out quick proto udp to any port { 67, 547 }\n"
      "pass out quick to <allow_out>\n";
  return text;
}

// A comment-only anchor holds no rules, so reloading it lifts every block.
std::string PacketFilterBlocker::makeClearedRules() const { return "# " + anchorName_ + " \u2013 cleared\n"; }

void PacketFilterBlocker::blockDomains(const std::vector<std::string>& domains,
                                       const std::vector<std::string>& dnsOverHttpsServers) {
  logTo(log_, LogLevel::info, "Starting to block blacklisted websites...");
  // The reference must be in pf.conf before reload, or the new anchor file would never be loaded.
  ensureAnchorReference();
  writeAnchor(makeBlockListRules(domains, dnsOverHttpsServers));
  reload();
  logTo(log_, LogLevel::info, "Successfully blocking blacklisted websites.");
}

void PacketFilterBlocker::blockAllExcept(const std::vector<std::string>& whitelist) {
  logTo(log_, LogLevel::info, "Starting to block all websites except the whitelisted ones...");
  ensureAnchorReference();
  writeAnchor(makeBlockAllRules(whitelist));
  reload();
  logTo(log_, LogLevel::info, "Successfully blocking all websites, except the whitelisted ones.");
}

void PacketFilterBlocker::clear() {
  writeAnchor(makeClearedRules());
  reload();
  // reload already flushes states; this also flushes nat and source-tracking entries.
  flushStates();
}

void PacketFilterBlocker::ensureAnchorReference() {
  std::error_code ec;
  // symlink_status makes a symlink count as existing; create_directories throws if the folder
  // can't be made.
  if (!std::filesystem::exists(std::filesystem::symlink_status(paths_.etcPfAnchors, ec)))
    std::filesystem::create_directories(paths_.etcPfAnchors);

  std::ifstream in(paths_.pfConf, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A missing or unreadable pf.conf throws instead of being treated as empty, so no reference is
  // ever appended to a blank file.
  if (!in || in.bad())
    throw PacketFilterError::fileIO("An error occurred when reading the content of " + paths_.pfConf.string() + ".");

  const std::string anchorLine = "anchor " + inQuotes(anchorName_);
  const std::string loadLine = "load anchor " + inQuotes(anchorName_) + " from " + inQuotes(anchorPath().string());
  // Both lines must already appear somewhere in the text; then nothing is written, so repeated
  // calls don't append duplicates.
  if (text.find(anchorLine) != std::string::npos && text.find(loadLine) != std::string::npos) return;
  // The backup is overwritten each time, always holding pf.conf as it was just before this
  // rewrite.
  backupPFConf(text);
  appendAnchorReference(text);
}

void PacketFilterBlocker::backupPFConf(const std::string& text) {
  norv::fs::writeFileAtomically(paths_.pfConfBackup, text);
  logTo(log_, LogLevel::info, "Successfully created pf.conf backup file at " + paths_.pfConfBackup.string() + ".");
}

void PacketFilterBlocker::appendAnchorReference(std::string text) {
  // A trailing newline is ensured so the block starts on its own line. Example: for anchor name
  // blocker the lines are anchor "blocker" and load anchor "blocker" from the quoted anchor path.
  if (text.empty() || text.back() != '\n') text += '\n';
  text += "\n";
  text += "# Added by " + anchorName_ + "\n";
  text += "anchor " + inQuotes(anchorName_) + "\n";
  text += "load anchor " + inQuotes(anchorName_) + " from " + inQuotes(anchorPath().string()) + "\n";
  text += "# End of content added by " + anchorName_ + "\n";
  norv::fs::writeFileAtomically(paths_.pfConf, text);
  logTo(log_, LogLevel::info, "Successfully written anchor in " + paths_.pfConf.string() + " file.");
}

void PacketFilterBlocker::writeAnchor(const std::string& text) {
  try {
    // Any write failure is rethrown as a file error naming the anchor path.
    norv::fs::writeFileAtomically(anchorPath(), text);
  } catch (const std::exception& e) {
    throw PacketFilterError::fileIO("Failed at writing anchor at " + anchorPath().string() + ": " + e.what());
  }
}

void PacketFilterBlocker::reload() {
  // -n only parses the configuration, so a syntax error throws before anything is loaded; the
  // second run loads it and drops existing states.
  runPfctl({"-nf", paths_.pfConf.string()});
  runPfctl({"-f", paths_.pfConf.string(), "-F", "states"});
  auto info = runPfctl({"-s", "info"});
  // pf is enabled only when the info output lacks "Status: Enabled".
  if (info.stdoutText.find("Status: Enabled") == std::string::npos) runPfctl({"-e"});
}

void PacketFilterBlocker::flushStates() {
  logTo(log_, LogLevel::debug, "Flushing pf connection states for immediate effect...");
  runPfctl({"-F", "states"});
  runPfctl({"-F", "nat"});
  runPfctl({"-F", "Sources"});
}

CommandResult PacketFilterBlocker::runPfctl(const std::vector<std::string>& arguments) {
  // No options are passed, so the runner's defaults apply, including its timeout.
  auto result = runner_.run(paths_.pfctl, arguments);
  if (result.exitStatus != 0)
    throw PacketFilterError::commandFailed(commandLine(paths_.pfctl, arguments), result.exitStatus, result.stderrText);
  return result;
}

}  // namespace norv::platform::macos
