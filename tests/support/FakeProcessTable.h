/*
 * Serves both the process table and the app-identity resolver from one map of pids the test fills.
 * A sweep lists, opens, checks and ends processes that exist only in memory, and the opened,
 * terminated and passes fields let the test check what it did.
 */
#pragma once

// Processes that exist only on paper, with the application each one runs; records
// what a sweep holds and ends.

#include <sys/types.h>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/AppIdentity.h"
#include "ports/Processes.h"

namespace norv::test {

struct FakeProcessTable final : ports::IProcessTable, ports::IAppIdentityResolver {
  struct Proc {
    uid_t uid = 1000;
    std::string id;
    bool alive = true;
    bool diesOnOpen = false;  // exits (and its pid is reused) right after being held
  };
  std::map<pid_t, Proc> procs;
  std::vector<pid_t> opened;
  std::vector<pid_t> terminated;
  int passes = 0;

  struct Handle final : ports::IProcessHandle {
    FakeProcessTable& table;
    pid_t id;
    Handle(FakeProcessTable& t, pid_t p) : table(t), id(p) {}
    pid_t pid() const override { return id; }
    bool isAlive() override { return table.procs.at(id).alive; }
    bool sendSignal(int) override { return true; }
    bool terminate(std::chrono::milliseconds, std::chrono::milliseconds) override {
      table.terminated.push_back(id);
      table.procs.at(id).alive = false;
      return true;
    }
  };

  std::vector<pid_t> processIds() override {
    std::vector<pid_t> pids;
    for (const auto& [pid, p] : procs) pids.push_back(pid);
    return pids;
  }
  // The pid is recorded even when nullptr comes back for a dead process; an unknown pid makes at()
  // throw std::out_of_range.
  std::unique_ptr<ports::IProcessHandle> open(pid_t pid) override {
    opened.push_back(pid);
    auto& p = procs.at(pid);
    if (!p.alive) return nullptr;
    auto handle = std::make_unique<Handle>(*this, pid);
    // The handle is made first, so its isAlive already reports false to whoever holds it.
    if (p.diesOnOpen) p.alive = false;
    return handle;
  }
  bool isOwnedBy(pid_t pid, uid_t uid) override { return procs.at(pid).uid == uid; }

  void beginPass() override { ++passes; }
  std::optional<std::string> applicationId(pid_t pid) override {
    const auto& id = procs.at(pid).id;
    // An empty id means no known application.
    if (id.empty()) return std::nullopt;
    return id;
  }
};

}  // namespace norv::test
