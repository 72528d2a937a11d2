/*
 * Drives PacketFilterBlocker against a temporary etc tree and a fake pfctl runner, then reads back
 * the files it wrote. Anchor and parseAnchor normalize the written anchor, so tests compare
 * options, tables and rules rather than layout, and parseAnchor also checks that every table a
 * rule names is defined. The fixture seeds pf.conf with two system anchor lines and makes pf
 * report itself enabled. referenceLines and reloadLines give the exact block expected in pf.conf
 * and the exact command sequence expected from pfctl. The tests cover list mode, block-all mode,
 * clear, conditional editing of pf.conf, and how failures stop the sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/macos/PacketFilterBlocker.h"
#include "tests/platform/TestLog.h"
#include "tests/support/FakeCommandRunner.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::platform;
using norv::platform::macos::PacketFilterBlocker;
using norv::platform::macos::PacketFilterPaths;
namespace fs = std::filesystem;

namespace {

using norv::test::readFile;
using norv::test::writeFile;

// An anchor file as pf reads it: options, tables and rules, comments and
// blank lines dropped, blanks collapsed.
struct Anchor {
  // Lines that start with "set ", in file order.
  std::vector<std::string> options;
  // Maps each table name to its entries; as a set, entry order and duplicates in the file don't
  // matter.
  std::map<std::string, std::set<std::string>> tables;
  // Every other non-empty line, kept in file order so tests can check which rule comes first.
  std::vector<std::string> rules;

  bool hasRule(const std::string& rule) const { return std::find(rules.begin(), rules.end(), rule) != rules.end(); }
};

Anchor parseAnchor(const std::string& text) {
  Anchor anchor;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Cuts from the first '#'; when there is none, npos as the length keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    // Rebuilds the line from its words with single blanks, e.g. "  block   out  quick " becomes
    // "block out quick".
    std::string word, normal;
    while (words >> word) normal += (normal.empty() ? "" : " ") + word;
    if (normal.empty()) continue;
    if (normal.starts_with("set ")) {
      anchor.options.push_back(normal);
    } else if (normal.starts_with("table <")) {
      const auto close = normal.find('>');
      // The 7 is the length of "table <", so "table <blocked> persist { a, b }" gives the name
      // "blocked".
      const std::string name = normal.substr(7, close - 7);
      // A table not declared persist with a braced list is reported, but parsing continues.
      EXPECT_NE(normal.find("> persist {"), std::string::npos) << normal;
      // Entries run from the first '{' to the last '}'. For "{ }" only a blank is left and the
      // table stays empty, yet it still exists.
      std::string entries = normal.substr(normal.find('{') + 1);
      entries = entries.substr(0, entries.rfind('}'));
      std::set<std::string>& table = anchor.tables[name];
      std::istringstream items(entries);
      for (std::string item; std::getline(items, item, ',');) {
        std::istringstream trimmed(item);
        // Reading one word trims the item; an item made only of blanks adds nothing.
        if (trimmed >> item) table.insert(item);
      }
    } else {
      anchor.rules.push_back(normal);
    }
  }
  // Every table a rule names is defined.
  for (const auto& rule : anchor.rules)
    for (auto open = rule.find('<'); open != std::string::npos; open = rule.find('<', open + 1))
      EXPECT_TRUE(anchor.tables.count(rule.substr(open + 1, rule.find('>', open) - open - 1))) << rule;
  return anchor;
}

class PacketFilterBlockerTest : public ::testing::Test {
 protected:
  fs::path dir = norv::test::makeTempDir("pf");
  // Anchors directory, pf.conf, the backup made before pf.conf is edited, and pfctl, which keeps
  // its real path because only the runner sees it.
  PacketFilterPaths paths{dir / "etc/pf.anchors", dir / "etc/pf.conf", dir / "etc/pf.conf.norv.bak", "/sbin/pfctl"};
  norv::test::FakeCommandRunner runner;
  norv::test::TestLog log;
  // Declared after runner, log and paths, which it is built from; members are initialized in
  // declaration order.
  PacketFilterBlocker blocker{"com.brindlelabs.norv", runner, log.sink(), paths};
  // The anchor file is the anchors directory plus the anchor name.
  std::string anchorFile = (dir / "etc/pf.anchors/com.brindlelabs.norv").string();
  std::string pfConf = (dir / "etc/pf.conf").string();

  void SetUp() override {
    fs::create_directories(dir / "etc/pf.anchors");  // the system ships it
    writeFile(paths.pfConf, "scrub-anchor \"com.apple/*\"\nanchor \"com.apple/*\"\n");
    // pf reports itself enabled by default, so no "pfctl -e" is expected unless a test overrides
    // this answer.
    runner.on("/sbin/pfctl -s info", CommandResult{0, "Status: Enabled for 0 days\n", "", false});
  }
  // One blank line, a start marker, the anchor line, the load line pointing at anchorFile, and an
  // end marker.
  std::string referenceLines() const {
    return "\n# Added by com.brindlelabs.norv\n"
           "anchor \"com.brindlelabs.norv\"\n"
           "load anchor \"com.brindlelabs.norv\" from \"" +
           anchorFile +
           "\"\n"
           "# End of content added by com.brindlelabs.norv\n";
  }
  // A dry-run parse, then a load that also flushes states, then the status query that decides
  // whether pf must be enabled.
  std::vector<std::string> reloadLines() const {
    return {"/sbin/pfctl -nf " + pfConf, "/sbin/pfctl -f " + pfConf + " -F states", "/sbin/pfctl -s info"};
  }
};

}  // namespace

TEST_F(PacketFilterBlockerTest, ListModeWritesTheAnchorAndReloadsPf) {
  fs::remove(paths.etcPfAnchors);  // made when missing
  blocker.blockDomains({"example.com", "www.example.com"}, {"192.0.2.53", "2001:db8::53"});
  const Anchor anchor = parseAnchor(readFile(anchorFile));
  EXPECT_EQ(anchor.options, (std::vector<std::string>{"set block-policy drop", "set skip on lo0"}));
  EXPECT_EQ(anchor.tables.at("blocked"), (std::set<std::string>{"example.com", "www.example.com"}));
  EXPECT_EQ(anchor.tables.at("dns_servers"), (std::set<std::string>{"192.0.2.53", "2001:db8::53"}));
  // QUIC and DNS over HTTPS would answer around the hosts block; the names themselves both ways.
  for (const char* rule :
       {"block drop quick proto udp to any port 443", "block drop quick proto udp to any port 80",
        "block drop quick proto tcp to <dns_servers> port 443", "block drop quick proto udp to <dns_servers> port 443",
        "block out quick to <blocked>", "block in quick from <blocked>"})
    EXPECT_TRUE(anchor.hasRule(rule)) << rule;
  EXPECT_EQ(anchor.rules.size(), 6u) << "nothing else, and nothing let through";
  // With pf already enabled, only the reload sequence runs.
  EXPECT_EQ(runner.lines(), reloadLines());
  // The original lines stay first and the reference block follows them.
  EXPECT_EQ(readFile(paths.pfConf), "scrub-anchor \"com.apple/*\"\nanchor \"com.apple/*\"\n" + referenceLines());
  // The backup holds pf.conf as it was before the edit.
  EXPECT_EQ(readFile(paths.pfConfBackup), "scrub-anchor \"com.apple/*\"\nanchor \"com.apple/*\"\n");
  EXPECT_TRUE(log.contains("Successfully blocking blacklisted websites."));
}

TEST_F(PacketFilterBlockerTest, BlockAllLetsNameLookupsAndDhcpThroughBesidesTheWhitelist) {
  // Replaces the fixture's answer, so the status check finds pf disabled.
  runner.on("/sbin/pfctl -s info", CommandResult{0, "Status: Disabled\n", "", false});
  blocker.blockAllExcept({"ok.example", "192.0.2.7"});
  const Anchor anchor = parseAnchor(readFile(anchorFile));
  EXPECT_EQ(anchor.tables.at("allow_out"), (std::set<std::string>{"ok.example", "192.0.2.7"}));
  ASSERT_FALSE(anchor.rules.empty());
  // The blanket block comes first; the quick passes after it override it.
  EXPECT_EQ(anchor.rules.front(), "block out all");
  // The last matching rule wins in pf unless one is quick: every exception must be.
  const std::vector<std::string> passes(anchor.rules.begin() + 1, anchor.rules.end());
  EXPECT_EQ(passes, (std::vector<std::string>{"pass out quick proto { tcp, udp } to any port 53",
                                              "pass out quick proto udp to any port { 67, 547 }",
                                              "pass out quick to <allow_out>"}));
  auto expected = reloadLines();
  expected.push_back("/sbin/pfctl -e");  // pf was off
  EXPECT_EQ(runner.lines(), expected);

  // An empty whitelist still declares the table, so the pass rule names a defined table.
  blocker.blockAllExcept({});
  EXPECT_TRUE(parseAnchor(readFile(anchorFile)).tables.at("allow_out").empty());
}

TEST_F(PacketFilterBlockerTest, ClearWritesTheClearedAnchorReloadsAndFlushesStates) {
  blocker.clear();
  // The whole anchor becomes one comment line, so loading it removes every rule.
  EXPECT_EQ(readFile(anchorFile), "# com.brindlelabs.norv \u2013 cleared\n");
  auto expected = reloadLines();
  // After the reload, states, NAT and source tracking are flushed, in that order.
  expected.insert(expected.end(), {"/sbin/pfctl -F states", "/sbin/pfctl -F nat", "/sbin/pfctl -F Sources"});
  EXPECT_EQ(runner.lines(), expected);
  // clear does not touch pf.conf
  EXPECT_FALSE(fs::exists(paths.pfConfBackup));
}

TEST_F(PacketFilterBlockerTest, ReferenceLinesAreAddedOnlyWhenOneIsMissing) {
  const std::string anchorLine = "anchor \"com.brindlelabs.norv\"";
  const std::string loadLine = "load anchor \"com.brindlelabs.norv\" from \"" + anchorFile + "\"";
  // pf.conf is left alone only when both lines are present. Otherwise the whole block is appended,
  // even if one of the lines exists, after a line feed is added to a file that doesn't end with
  // one; an empty file also gets one. For example, "set skip on lo0" becomes "set skip on lo0\n"
  // followed by the blank line and the block.
  struct Case {
    const char* name;
    std::string conf;
    std::string expected;  // empty: untouched, no backup
  } cases[] = {
      {"both present, anywhere", loadLine + "\nset skip on lo0\n" + anchorLine + "\n", ""},
      {"only the anchor line", anchorLine + "\n", anchorLine + "\n" + referenceLines()},
      {"no final line feed", "set skip on lo0", "set skip on lo0\n" + referenceLines()},
      {"empty", "", "\n" + referenceLines()},
  };
  // Each case starts without a backup, so any backup found afterwards was made by this call.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(paths.pfConfBackup);
    writeFile(paths.pfConf, c.conf);
    // Any block call goes through the pf.conf check; the domains and servers given don't matter
    // here.
    blocker.blockDomains({"a.com"}, {"1.1.1.1"});
    if (c.expected.empty()) {
      EXPECT_EQ(readFile(paths.pfConf), c.conf);
      EXPECT_FALSE(fs::exists(paths.pfConfBackup));
    } else {
      EXPECT_EQ(readFile(paths.pfConf), c.expected);
      EXPECT_EQ(readFile(paths.pfConfBackup), c.conf);
    }
  }
}

TEST_F(PacketFilterBlockerTest, FailuresStopTheSequenceWithTheirDescription) {
  struct Case {
    const char* name;
    std::string failing;  // command line prefix that exits 1
    bool clear;
    std::vector<std::string> expectedCalls;
    std::string description;
  } cases[] = {
      {"parse error loads nothing",
       "/sbin/pfctl -nf",
       false,
       {"/sbin/pfctl -nf " + pfConf},
       "Command failed (1): /sbin/pfctl -nf " + pfConf + "\nsyntax error"},
      {"nat flush stops the clear",
       "/sbin/pfctl -F nat",
       true,
       {"/sbin/pfctl -nf " + pfConf, "/sbin/pfctl -f " + pfConf + " -F states", "/sbin/pfctl -s info",
        "/sbin/pfctl -F states", "/sbin/pfctl -F nat"},
       "Command failed (1): /sbin/pfctl -F nat\nsyntax error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    norv::test::FakeCommandRunner failing;
    failing.on("/sbin/pfctl -s info", CommandResult{0, "Status: Enabled\n", "", false});
    // Every command starting with c.failing exits 1 with "syntax error" on stderr, which appears
    // in the message.
    failing.on(c.failing, CommandResult{1, "", "syntax error", false});
    // A separate blocker over its own runner, so each case's call list starts empty.
    PacketFilterBlocker b{"com.brindlelabs.norv", failing, log.sink(), paths};
    try {
      // Both calls must throw; reaching the next line means the call returned.
      c.clear ? b.clear() : b.blockDomains({"a.com"}, {"1.1.1.1"});
      ADD_FAILURE() << "no failure";
    } catch (const PacketFilterError& e) {
      EXPECT_EQ(e.kind(), PacketFilterError::Kind::commandFailed);
      EXPECT_EQ(e.what(), c.description);
    }
    // No command runs after the failing one: the first case never loads, and the second never
    // flushes Sources.
    EXPECT_EQ(failing.lines(), c.expectedCalls);
  }

  writeFile(paths.pfConf, "");
  // pf.conf is now absent, so reading it fails and is reported as a file I/O error that names the
  // path.
  fs::remove(paths.pfConf);
  try {
    blocker.blockDomains({"a.com"}, {"1.1.1.1"});
    ADD_FAILURE() << "no failure";
  } catch (const PacketFilterError& e) {
    EXPECT_EQ(e.what(), "File I/O error: An error occurred when reading the content of " + pfConf + ".");
  }

  norv::test::FakeCommandRunner noPfctl;
  noPfctl.missing("/sbin/pfctl");
  PacketFilterBlocker b{"com.brindlelabs.norv", noPfctl, log.sink(), paths};
  // A missing pfctl reaches the caller as std::system_error.
  EXPECT_THROW(b.clear(), std::system_error);
}
