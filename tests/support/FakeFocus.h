#pragma once

// The focus features as their users reach them (the coordinator, the status menu,
// the panes, the scheduler, the troubleshooting stop), for tests. Each fake writes
// one line per call into a journal the test shares between them, so a test checks
// what was asked, of whom, and in which order. Header-only.
//
//   Journal journal;
//   FakeDeepWorkSessionsManager sessions{journal};
//   ... code under test ...
//   EXPECT_EQ(journal, (Journal{"session resume Writing", "scheduler start"}));

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "allowances/IWebsiteAllowanceManager.h"
#include "blocking/IApplicationBlocker.h"
#include "blocking/IGlobalWebsiteBlocking.h"
#include "blocking/IWebsiteBlocker.h"
#include "core/domain/DeepWorkSession.h"
#include "curfew/ICurfewManager.h"
#include "sessions/IDeepWorkSessionScheduler.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "tests/support/HeldStep.h"

namespace norv::test {

using Journal = std::vector<std::string>;

// The session keys as fields: `storedId` is the raw "sessionId" text (any text
// counts as a running session), `storedExpiry` the raw "sessionExpiresAt". A start
// stores the session's id, and `expiryToRecord` when set, as the real manager does.
class FakeDeepWorkSessionsManager final : public sessions::IDeepWorkSessionsManager {
 public:
  explicit FakeDeepWorkSessionsManager(Journal& journal) : journal_(journal) {}

  std::optional<std::string> storedId;
  std::optional<std::string> storedExpiry;
  std::optional<std::string> expiryToRecord;
  std::vector<core::DeepWorkSession> started;
  // Thrown by every start instead of starting, while set.
  std::function<void()> failStart;
  // While set, a start waits for release() before it goes on.
  bool holdStart = false;

  bool isSessionActive() const override { return storedId.has_value(); }
  std::optional<core::Uuid> sessionId() const override {
    return storedId ? core::Uuid::fromString(*storedId) : std::nullopt;
  }
  bool isSessionEndStored() const override { return storedExpiry.has_value(); }
  std::optional<core::Date> sessionExpiresAt() const override {
    return storedExpiry ? core::fromISO8601String(*storedExpiry) : std::nullopt;
  }
  const std::optional<core::DeepWorkSession>& session() const override { return running; }
  std::optional<core::Date> sessionEnd() const override { return runningEnd; }
  // What session() and sessionEnd() tell: a start sets the session, a stop or an end clears it.
  std::optional<core::DeepWorkSession> running;
  std::optional<core::Date> runningEnd;
  QCoro::Task<> start(core::DeepWorkSession session) override {
    if (storedId) throw core::DeepWorkSessionError(core::DeepWorkSessionError::Code::sessionAlreadyActive);
    if (holdStart) co_await held_.wait();
    if (failStart) failStart();
    journal_.push_back("session start " + session.name);
    storedId = session.id().toString();
    if (expiryToRecord) storedExpiry = *expiryToRecord;
    running = session;
    started.push_back(std::move(session));
    emit sessionStarted();
  }
  QCoro::Task<> stop() override {
    journal_.push_back("session stop");
    storedId.reset();
    storedExpiry.reset();
    const bool wasRunning = running.has_value();
    running.reset();
    runningEnd.reset();
    if (wasRunning) emit sessionStopped();
    co_return;
  }
  QCoro::Task<> resume(core::DeepWorkSession session, core::Date) override {
    journal_.push_back("session resume " + session.name);
    co_return;
  }
  // Lets a held start go on, and waits until it has.
  void release() { held_.release(); }
  // The session ends by itself: the keys go, and sessionEndedByItself is told.
  void end() {
    storedId.reset();
    storedExpiry.reset();
    running.reset();
    runningEnd.reset();
    emit sessionStopped();
    emit sessionEndedByItself();
  }

 private:
  Journal& journal_;
  HeldStep held_;
};

class FakeDeepWorkSessionScheduler final : public sessions::IDeepWorkSessionScheduler {
 public:
  explicit FakeDeepWorkSessionScheduler(Journal& journal) : journal_(journal) {}
  void start() override { journal_.push_back("scheduler start"); }
  void stop() override { journal_.push_back("scheduler stop"); }

 private:
  Journal& journal_;
};

// Enabled as the test says (the real one reads the curfew settings).
class FakeCurfewManager final : public curfew::ICurfewManager {
 public:
  explicit FakeCurfewManager(Journal& journal) : journal_(journal) {}
  bool enabled = false;
  bool isEnabled() const override { return enabled; }
  void start() override { journal_.push_back("curfew start"); }
  void stop() override { journal_.push_back("curfew stop"); }

 private:
  Journal& journal_;
};

class FakeWebsiteAllowanceManager final : public allowances::IWebsiteAllowanceManager {
 public:
  explicit FakeWebsiteAllowanceManager(Journal& journal) : journal_(journal) {}
  void start() override { journal_.push_back("allowances start"); }
  void stop() override { journal_.push_back("allowances stop"); }

 private:
  Journal& journal_;
};

class FakeWebsiteBlocker final : public blocking::IWebsiteBlocker {
 public:
  explicit FakeWebsiteBlocker(Journal& journal) : journal_(journal) {}
  // Every block throws while set.
  bool failBlock = false;

  QCoro::Task<> block(core::WebsiteBlockerSettings) override {
    journal_.push_back("website block");
    if (failBlock) throw std::runtime_error("browser scripting failed");
    co_return;
  }
  QCoro::Task<> unblock() override {
    journal_.push_back("website unblock");
    co_return;
  }

 private:
  Journal& journal_;
};

// "websites applied" for every "Apply" of the websites pane.
class FakeGlobalWebsiteBlocking final : public blocking::IGlobalWebsiteBlocking {
 public:
  explicit FakeGlobalWebsiteBlocking(Journal& journal) : journal_(journal) {}
  void applyWebsiteSettings() override { journal_.push_back("websites applied"); }

 private:
  Journal& journal_;
};

// "apps start <number of ids>"; the ids of every start in `started`.
class FakeApplicationBlocker final : public blocking::IApplicationBlocker {
 public:
  explicit FakeApplicationBlocker(Journal& journal) : journal_(journal) {}
  std::vector<std::set<std::string>> started;

  void start(const std::set<std::string>& ids) override {
    journal_.push_back("apps start " + std::to_string(ids.size()));
    started.push_back(ids);
  }
  void stop() override { journal_.push_back("apps stop"); }

 private:
  Journal& journal_;
};

}  // namespace norv::test
