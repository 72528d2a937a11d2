/*
 * Builds a Daemon on fakes that a test drives step by step: a ManualWorker runs queued tasks only
 * when asked, FakeWebsites records each start and stop as a Call, shared defaults live in memory,
 * and settings come from FakeLoadSettings, which the test edits through references. The helpers
 * websites, apps and session build settings values, giving each entry a fresh random id. Members
 * are built in declaration order, so daemon comes last: it is built from the members declared
 * before it. send passes a message to the daemon and then runs the worker, so the message's queued
 * effects have happened before the test checks them.
 */
#pragma once

// The Daemon on fakes: a worker the test drives, shared defaults in memory, a
// manual clock, website blocking that records its calls and a settings file
// the test fills in.
#include "core/domain/Settings.h"
#include "core/time/ManualClock.h"
#include "core/utils/Uuid.h"
#include "daemon/ApplicationBlocker.h"
#include "daemon/Daemon.h"
#include "daemon/SharedDefaultsMonitor.h"
#include "ports/AppIdentity.h"
#include "ports/Processes.h"

#include "tests/daemon/support/FakeSharedDefaults.h"
#include "tests/daemon/support/ManualWorker.h"
#include "tests/support/FakeCommandRunner.h"
#include "tests/support/FakeLoadSettings.h"
#include "tests/support/QtLogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace norv::daemon_test {

using namespace std::chrono_literals;
using norv::core::Settings;
using norv::core::Uuid;
using norv::daemon::ApplicationBlocker;
using norv::daemon::Daemon;
using norv::daemon::DaemonServices;
using norv::daemon::IWebsiteBlocking;
using norv::daemon::SharedDefaultsMonitor;
using norv::ports::IAppIdentityResolver;
using norv::ports::IProcessHandle;
using norv::ports::IProcessTable;

inline const std::string kSessionId = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
inline const std::string kOtherId = "0E984725-C51C-4BF4-9960-E1C80E27ABA0";
inline const auto kNow = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 9h + 30min;

// One recorded call to the website blocker; a "stop" leaves both lists empty and blockAll false,
// and the defaulted == lets a test compare whole call sequences.
struct Call {
  std::string what;
  std::vector<std::string> blocked;
  std::vector<std::string> whitelist;
  bool blockAll = false;
  bool operator==(const Call&) const = default;
};

// GoogleTest prints a Call through this in failure messages; a start blocking a.com with no
// whitelist and blockAll set prints "start(blocked: a.com, whitelist:, all)".
inline void PrintTo(const Call& call, std::ostream* out) {
  *out << call.what;
  if (call.what == "stop") return;
  *out << "(blocked:";
  for (const auto& d : call.blocked) *out << " " << d;
  *out << ", whitelist:";
  for (const auto& d : call.whitelist) *out << " " << d;
  *out << (call.blockAll ? ", all)" : ")");
}

// Records the settings it is started with: entries, whitelist and block-all.
struct FakeWebsites final : IWebsiteBlocking {
  std::vector<Call> calls;
  // Runs within each start, as the slow writes of a real one would let the world move on.
  std::function<void()> duringStart;
  // Only the domain strings are kept, because websites() gives every entry a random id, so the
  // recorded Calls compare the same from run to run.
  void start(const norv::core::WebsiteBlockerSettings& s) override {
    Call call{"start", {}, {}, s.blockAllWebsites};
    for (const auto& d : s.domainsToBlock) call.blocked.push_back(d.value);
    for (const auto& d : s.domainsWhitelist) call.whitelist.push_back(d.value);
    calls.push_back(std::move(call));
    // std::exchange clears the hook before calling it, so it runs once, and a start made from
    // inside the hook does not run it again.
    if (duringStart) std::exchange(duringStart, nullptr)();
  }
  void stop() override { calls.push_back({"stop"}); }
};

// An empty process table, so the ApplicationBlocker never finds a process to act on.
struct NoProcesses final : IProcessTable {
  std::vector<pid_t> processIds() override { return {}; }
  std::unique_ptr<IProcessHandle> open(pid_t) override { return nullptr; }
  bool isOwnedBy(pid_t, uid_t) override { return false; }
};
struct NoIdentities final : IAppIdentityResolver {
  std::optional<std::string> applicationId(pid_t) override { return std::nullopt; }
};

inline norv::core::WebsiteBlockerSettings websites(bool enabled, bool systemLevel, std::vector<std::string> blocked,
                                                   std::vector<std::string> whitelist = {}, bool blockAll = false) {
  norv::core::WebsiteBlockerSettings s;
  s.isEnabled = enabled;
  s.blockAtSystemLevel = systemLevel;
  for (auto& d : blocked) s.domainsToBlock.emplace_back(Uuid::random(), d);
  for (auto& d : whitelist) s.domainsWhitelist.emplace_back(Uuid::random(), d);
  s.blockAllWebsites = blockAll;
  return s;
}

inline norv::core::BlockedApplicationsSettings apps(bool enabled, bool systemLevel, std::vector<std::string> ids) {
  norv::core::BlockedApplicationsSettings s;
  s.isEnabled = enabled;
  s.blockAtSystemLevel = systemLevel;
  for (auto& id : ids) s.blockedApps.emplace_back(Uuid::random(), id, id);
  return s;
}

// Break, posture and schedule settings come from makeDefault. The id is dereferenced from
// Uuid::fromString, so it must be a UUID string such as kSessionId.
inline norv::core::DeepWorkSession session(const std::string& id, std::int64_t seconds,
                                           norv::core::WebsiteBlockerSettings web,
                                           norv::core::BlockedApplicationsSettings blockedApps) {
  auto s = norv::core::DeepWorkSession::makeDefault();
  return norv::core::DeepWorkSession(*Uuid::fromString(id), "Focus", seconds, false, std::move(web), true, false,
                                     s.breakSettings, s.postureMonitoringSettings, std::move(blockedApps),
                                     s.scheduleSettings, false);
}

struct DaemonFixture : ::testing::Test {
  norv::test::ManualWorker worker;
  norv::test::FakeSharedDefaults defaults;
  norv::test::FakeCommandRunner commands;
  norv::test::QtLogCapture log{"com.brindlelabs.norv.daemon.daemon"};
  FakeWebsites web;
  NoProcesses procs;
  NoIdentities ids;
  ApplicationBlocker blocker{worker, procs, ids, 1000, 1, {}};
  SharedDefaultsMonitor keeper{defaults};
  norv::test::FakeLoadSettings load;
  // These are references into load, so changing them changes what the daemon reads the next time
  // it loads settings.
  Settings& settings = load.settings;
  bool& settingsReadable = load.readable;
  norv::core::ManualClock clock{kNow};
  Daemon daemon{DaemonServices{defaults, load, keeper, web, blocker, worker, commands, clock, "/root/sbin/shutdown"}};

  void send(const std::string& text) {
    // runReady runs the tasks the message queued on the worker, so the test sees their effects as
    // soon as send returns.
    daemon.didReceiveMessage(text);
    worker.runReady();
  }
  void sendStart(const std::string& id) { send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + id + R"("}})"); }
  // Uses put, so these values appear without showing up in defaults.writes(); the test sees only
  // writes made by the daemon.
  void storeKeys(const std::string& id, const std::string& expiry) {
    defaults.put("sessionId", id);
    defaults.put("sessionExpiresAt", expiry);
  }
  // Only the records are reset; the stored defaults and the settings stay, so later checks see
  // only what follows.
  void clearRecords() {
    web.calls.clear();
    defaults.clearRecords();
    log.clear();
  }
};

}  // namespace norv::daemon_test
