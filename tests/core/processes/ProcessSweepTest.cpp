/*
 * Tests ProcessSweep against FakeProcessTable under a SweepPolicy for user kUser and sweeping
 * process kSelf. The first test checks which listed processes `find` reports. The second checks
 * that a process that vanishes mid-read is skipped. The third checks how a seen set limits each
 * pass to new pids. The fake also counts opened handles and passes, so tests can check what was
 * never touched.
 */
#include "core/processes/ProcessSweep.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/FakeProcessTable.h"

using norv::core::ProcessSweep;
using norv::core::SweepPolicy;
using norv::test::FakeProcessTable;

namespace {

constexpr uid_t kUser = 1000;
constexpr pid_t kSelf = 4242;

// Keeps the order `find` returned, so the result can be compared with an expected vector.
std::vector<pid_t> pidsOf(const std::vector<ProcessSweep::Target>& targets) {
  std::vector<pid_t> pids;
  for (const auto& t : targets) pids.push_back(t.handle->pid());
  return pids;
}

}  // namespace

// Every process runs an application the list names; only the policy tells them apart.
TEST(ProcessSweepTest, ThePolicyDecidesWhichListedProcessEnds) {
  struct Case {
    const char* what;
    pid_t pid;
    uid_t uid;
    const char* id;
    bool ends;
  };
  // Ids match only exactly and with the same letter case. "com.brindlelabs.norvish" is reported,
  // while the lower-case "org.example.blocked" is not.
  const Case cases[] = {
      {"the user's blocked application", 10, kUser, "org.example.Blocked", true},
      {"pid 1", 1, kUser, "org.example.Blocked", false},
      {"the sweeping process itself", kSelf, kUser, "org.example.Blocked", false},
      {"another user's process", 11, kUser + 1, "org.example.Blocked", false},
      {"root's process", 12, 0, "org.example.Blocked", false},
      {"Norv's app", 13, kUser, "com.brindlelabs.norv", false},
      {"Norv's login agent", 14, kUser, "com.brindlelabs.norv.agent", false},
      {"Norv's daemon", 15, kUser, "com.brindlelabs.norv.daemon", false},
      {"a program whose name only starts like Norv's", 16, kUser, "com.brindlelabs.norvish", true},
      {"an unlisted application", 17, kUser, "org.example.Other", false},
      {"a listed id in another letter case", 18, kUser, "org.example.blocked", false},
      {"a process of no known application", 19, kUser, "", false},
  };
  // The app's own ids are listed on purpose, so only the policy can spare those processes.
  const std::set<std::string> listed = {"org.example.Blocked", "com.brindlelabs.norv", "com.brindlelabs.norv.agent",
                                        "com.brindlelabs.norv.daemon", "com.brindlelabs.norvish"};
  for (const auto& c : cases) {
    FakeProcessTable table;
    // Each case has a table with a single process, so `found` has either 0 or 1 entries.
    table.procs = {{c.pid, {c.uid, c.id}}};
    ProcessSweep sweep(table, table, SweepPolicy{kUser, kSelf});
    const auto found = pidsOf(sweep.find(listed));
    EXPECT_EQ(found.size(), c.ends ? 1u : 0u) << c.what;
    // Processes the policy may not hold must not even be opened, not just left out of the result.
    if (!SweepPolicy{kUser, kSelf}.mayHold(c.pid)) {
      EXPECT_TRUE(table.opened.empty()) << c.what << " is never even held";
    }
  }
}

TEST(ProcessSweepTest, AProcessGoneWhileBeingReadIsLeftAlone) {
  FakeProcessTable table;
  // The two extra flags on pid 10 are what the test name calls gone while being read, so only 11
  // is reported.
  table.procs = {{10, {kUser, "a", true, true}}, {11, {kUser, "a"}}};
  ProcessSweep sweep(table, table, SweepPolicy{kUser, kSelf});
  EXPECT_EQ(pidsOf(sweep.find({"a"})), std::vector<pid_t>{11});
}

TEST(ProcessSweepTest, WithASeenSetOnlyNewProcessesAreLookedAt) {
  FakeProcessTable table;
  table.procs = {{10, {kUser, "a"}}, {11, {kUser, "b"}}};
  ProcessSweep sweep(table, table, SweepPolicy{kUser, kSelf});
  std::set<pid_t> seen;
  // The seen set collects every pid looked at, listed or not.
  EXPECT_EQ(pidsOf(sweep.find({"a"}, &seen)), std::vector<pid_t>{10});
  EXPECT_EQ(seen, (std::set<pid_t>{10, 11}));

  // 11 was seen while unlisted: it counts as launched only if it is new.
  table.procs.erase(10);
  // Pid 10 disappears and 12 appears, and the seen set afterwards holds only the pids present now.
  table.procs[12] = {kUser, "b"};
  // Pid 11 is listed by now but was already seen, so only the new pid 12 is reported.
  EXPECT_EQ(pidsOf(sweep.find({"a", "b"}, &seen)), std::vector<pid_t>{12});
  EXPECT_EQ(seen, (std::set<pid_t>{11, 12}));

  // An empty list reads nothing, not even the identities.
  const int passes = table.passes;
  EXPECT_TRUE(sweep.find({}, &seen).empty());
  EXPECT_EQ(table.passes, passes);
}
